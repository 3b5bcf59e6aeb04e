#!/usr/bin/env python3
"""A stand-in for the app's server on this machine, for scripted runs by hand (the tests start
their own, tests/support/ActionServer). Standard library only.

    python3 scripts/test-server.py [--port 8765] [--code 2468]

It listens on http://127.0.0.1:PORT and answers the form posts of the app on /api/sendaction
and /api/sendaction-priority: getBasicConfig, getNewVersion, getSmsCode (every phone gets the
code CODE), login (that code, once), and for a logged-in account (its token as a bearer header)
getMyDataCurrentOnFocus, the uploads, finishOnceStudy, sendOpListToPHP, destroyUser and
isDebugPhone. Accounts live in memory; Ctrl-C (or killing it) ends it. Each request is printed.
"""
import argparse
import json
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs


def now_text():
    return time.strftime("%Y-%m-%d %H:%M:%S")


class Accounts:
    def __init__(self, code):
        self.code = code
        self.accounts = {}  # phone -> {"record": {...}, "token": str, "code": str, "logins": n}
        self.tokens = 0

    def account(self, phone):
        return self.accounts.setdefault(phone, {"record": {"phone": phone}, "token": "",
                                                "code": "", "logins": 0})

    def reply(self, action, fields, bearer):
        phone = fields.get("phone", "")
        known = self.accounts.get(phone)
        authorised = bool(phone and known and known["token"] and
                          bearer == "Bearer " + known["token"])

        def with_record(reply):
            reply.update(known["record"] if known else {})
            return reply

        refuse = lambda why: {"status": "false", "errorCode": why}  # noqa: E731
        if action == "getBasicConfig":
            return with_record({"status": "true"}) if authorised else {"status": "true"}
        if action == "getNewVersion":
            return {"status": "true"}
        if action == "getSmsCode":
            a = self.account(phone)
            a["code"] = self.code
            return {"status": "true", "errorCode": "验证码已发送"}
        if action == "login":
            if not known or not known["code"]:
                return refuse("请先获取验证码")
            if fields.get("code") != known["code"]:
                return refuse("验证码错误")
            known["code"] = ""
            known["logins"] += 1
            known["record"]["login_times"] = str(known["logins"])
            self.tokens += 1
            known["token"] = "token-%d-%d" % (self.tokens, int(time.time()))
            reply = with_record({"status": "true", "errorCode": "登录成功"})
            reply["token"] = known["token"]
            return reply
        if not authorised:
            return refuse("未登录")
        record = known["record"]
        if action == "getMyDataCurrentOnFocus":
            return with_record({"status": "true"})
        if action in ("uploadLocalInfoToPHP", "uploadSkipWordsAndSoOnToPHP"):
            commit = max(fields.get("commit_time", ""), now_text())
            keys = (("current_word", "info_from_user") if action == "uploadLocalInfoToPHP"
                    else ("focus_words", "skip_words"))
            for key in keys:
                record[key] = fields.get(key, "")
            record["commit_time"] = commit
            return {"status": "true", "commit_time": commit}
        if action == "finishOnceStudy":
            record["study_report"] = fields.get("learnedWords", "") + record.get("study_report", "")
            return {"status": "true", "commit_time": record.get("commit_time", now_text())}
        if action == "sendOpListToPHP":
            return {"status": "true"}
        if action == "destroyUser":
            self.accounts.pop(phone, None)
            return {"status": "true"}
        if action == "isDebugPhone":
            return {"status": "true", "isDebugPhone": "false"}
        return refuse("unknown action")


def handler_for(accounts):
    class Handler(BaseHTTPRequestHandler):
        def do_POST(self):  # noqa: N802 (the library's name)
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length).decode("utf-8", "replace")
            fields = {k: v[0] for k, v in parse_qs(body, keep_blank_values=True).items()}
            action = fields.get("action", "")
            if self.path.split("?")[0] not in ("/api/sendaction", "/api/sendaction-priority"):
                reply = {"status": "false", "errorCode": "wrong path"}
            else:
                reply = accounts.reply(action, fields, self.headers.get("Authorization", ""))
            data = json.dumps(reply, ensure_ascii=False).encode("utf-8")
            self.send_response(200)
            self.send_header("Content-Type", "application/json; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            print("%s %s -> %s" % (action or "?", fields.get("phone", ""), reply.get("status")),
                  flush=True)

        def log_message(self, *args):
            pass  # one line a request is printed above

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--code", default="2468", help="the code every getSmsCode sends")
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", args.port), handler_for(Accounts(args.code)))
    print("test server on http://127.0.0.1:%d (code %s)" % (server.server_port, args.code),
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
