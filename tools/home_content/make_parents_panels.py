#!/usr/bin/env python3
"""Writes the parents' area's login dialog, daily study record and certificate templates.

Run from the repository root (standard library only):
    python3 tools/home_content/make_parents_panels.py

It writes, under content/:
    02弹框/弹框-登录.prefab.json            the login dialog (DialogueBox, DialogueBoxOnLoginMono):
                                           phone and code fields (Note: placeholder, text,
                                           caret; a Shadow each), the number pad (keys 0-9 and
                                           删除), 获取验证码, 确定, the clear button, the consent
                                           toggle (its label's Shadow), the agreement and privacy
                                           links, the message line and a close button
    跨场景的资源/预制体-学习报告.prefab.json  the daily study record (StudyReportMono) with its
                                           row template (cells 日期 and 生字)
    家长界面/预制体-证书.prefab.json        the certificate (CertificateGenerator) with 保存
The output is committed; run it again after changing a layout here.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "app_content"))
import make_app_content as mac  # noqa: E402  (shared writers and widgets)
from make_app_content import Ids, obj, rect, image, text, button, label_obj, write  # noqa

INK, ORANGE, GREEN, GREY, BLUE, PAPER = mac.INK, mac.ORANGE, mac.GREEN, mac.GREY, mac.BLUE, mac.PAPER
HEITI = mac.HEITI
UPPER_LEFT = mac.UPPER_LEFT
MIDDLE_LEFT = 3
SHADOW = "#00000066"


def shadow(enabled, distance=(6, -6), color=SHADOW):
    s = {"type": "Shadow", "effectColor": color, "effectDistance": list(distance)}
    if not enabled:
        s["enabled"] = False
    return s


def call(target, method, argument=None):
    c = {"target": {"ref": target}, "method": method}
    if argument is not None:
        c["argument"] = {"ref": argument}
    return c


def field(ids, host, name, placeholder, pos, size=(820, 130)):
    """A Note with siblings 0 placeholder, 1 entered text, 2 caret; pressing it focuses it."""
    oid = ids()
    ph_id, ph = label_obj(ids, "提示", placeholder, (0, 0), (size[0] - 80, size[1]), 56, GREY,
                          align=MIDDLE_LEFT, rich=False)
    tx_id = ids()
    entered = obj("文字", [rect(ids, stretch=True),
                           text(ids, "", 64, INK, MIDDLE_LEFT, rich=False)], oid=tx_id)
    caret_id = ids()
    caret = obj("光标", [rect(ids, (size[0] / 2 - 40, 0), (6, 80)), image(ids, BLUE)],
                active=False, oid=caret_id)
    img = image(ids, "#FFFFFF", raycast=True)
    comps = [rect(ids, pos, size), img, shadow(False),
             {"type": "Button", "targetGraphic": {"ref": img["id"]},
              "onClick": [call(host, "FocusOnNumField", oid)]},
             {"type": "Note", "mySiblings": [{"ref": ph_id}, {"ref": tx_id}, {"ref": caret_id}]}]
    # The text area leaves room at the left edge; the caret sits at the field's right end.
    inner = obj("输入区", [rect(ids, (10, 0), (size[0] - 60, size[1]))], [ph, entered])
    return oid, obj(name, comps, [inner, caret], oid=oid)


def login():
    ids = Ids()
    root_id = ids()
    host = ids()
    w, h = 2000, 1150
    children = [obj("背板", [rect(ids, (0, 0), (w, h)), image(ids, PAPER)])]
    children.append(obj("标题", [rect(ids, (0, h / 2 - 90), (1200, 120)),
                                 text(ids, "手机号登录", 72, ORANGE)]))
    # The facade writes its (empty) text into the box's content.
    cid, c = label_obj(ids, "内容", "", (-420, h / 2 - 190), (1000, 70), 40, GREY)
    children.append(c)
    phone_id, phone = field(ids, host, "手机号", "请输入手机号", (-560, 250), (760, 130))
    code_id, code = field(ids, host, "验证码", "请输入验证码", (-620, 60), (620, 130))
    clear_id, clear = button(ids, "清空", "×", (-120, 250), (90, 90), GREY, font_size=56)
    _, get_code = button(ids, "获取验证码", "获取验证码", (-150, 60), (300, 130), BLUE,
                         calls=[call(host, "OnClickGetSMSCode")], font_size=48)
    children += [phone, clear, code, get_code]
    # Consent: a check box toggle whose label carries the attention shadow.
    label_id = ids()
    label = obj("同意", [rect(ids, (250, 0), (380, 90)),
                         text(ids, "我已阅读并同意", 48, INK, MIDDLE_LEFT, rich=False),
                         shadow(False, (4, -4), "#E57E5A")], oid=label_id)
    mark_id = ids()
    mark = obj("对勾", [rect(ids, (0, 0), (50, 50)), image(ids, GREEN)], oid=mark_id)
    box_img = image(ids, "#FFFFFF", raycast=True)
    toggle_id = ids()
    consent = obj("隐私勾选", [rect(ids, (-880, -110), (80, 80)), box_img,
                               {"type": "MyToggle", "isOn": False, "graphic": {"ref": mark_id},
                                "myContent": {"ref": label_id}}],
                  [mark, label], oid=toggle_id)
    _, agreement = button(ids, "用户协议", "《用户协议》", (-290, -110), (300, 90), "#FFFFFF00",
                          calls=[call(host, "OnClickUserAgreement")], font_size=44)
    _, privacy = button(ids, "隐私政策", "《隐私政策》", (10, -110), (300, 90), "#FFFFFF00",
                        calls=[call(host, "OnClickUserPrivacy")], font_size=44)
    for link in (agreement, privacy):
        link["children"][0]["components"][1]["color"] = BLUE
    children += [consent, agreement, privacy]
    confirm_id, confirm = button(ids, "确定", "确定", (-520, -270), (520, 140), GREEN,
                                 calls=[call(host, "OnClickConfirmLogin")], font_size=60)
    confirm["components"].append(shadow(True))
    children.append(confirm)
    # The message line: text, its holder, its panel (two levels up), hidden until a message.
    tip_id = ids()
    tip = obj("消息", [rect(ids, stretch=True), text(ids, "", 46, INK, rich=False)], oid=tip_id)
    holder = obj("消息框", [rect(ids, stretch=True)], [tip])
    children.append(obj("消息栏", [rect(ids, (-520, -420), (900, 100)), image(ids, "#FFF3E0")],
                        [holder], active=False))
    # The number pad: 1-9, 删除, 0; it slides up from below on the first focus.
    keys = []
    labels = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "删除", "0"]
    for i, name in enumerate(labels):
        col, row = i % 3, i // 3
        _, key = button(ids, name, name, (-230 + col * 230, 270 - row * 170), (200, 140),
                        GREY if name == "删除" else BLUE, font_size=64 if len(name) == 1 else 48)
        keys.append(key)
    pad_id = ids()
    children.append(obj("数字键盘", [rect(ids, (620, -900), (720, 720)), image(ids, "#ECEFF1")],
                        keys, active=False, oid=pad_id))
    close_id, close = button(ids, "关闭", "×", (w / 2 - 75, h / 2 - 75), (110, 110), GREY,
                             font_size=64)
    children.append(close)
    comps = [rect(ids, stretch=True),
             {"type": "DialogueBox", "content": {"ref": cid}, "btnLeft": {"ref": close_id}},
             {"type": "DialogueBoxOnLoginMono", "id": host,
              "phoneNum": {"ref": phone_id}, "codeNum": {"ref": code_id},
              "myKeyboard": {"ref": pad_id}, "btnLoginConfirm": {"ref": confirm_id},
              "btnClearPhoneNum": {"ref": clear_id}, "permanentTipText": {"ref": tip_id},
              "aggreePrivacy": {"ref": toggle_id}}]
    return obj("弹框-登录", comps, children, oid=root_id)


def cell(ids, name, width, x):
    tid = ids()
    icon = obj("图标", [rect(ids, (width / 2 - 50, 0), (60, 60)), image(ids, ORANGE)],
               active=False)
    t = obj("文字", [rect(ids, stretch=True), text(ids, "", 52, INK)], [icon], oid=tid)
    return obj(name, [rect(ids, (x, 0), (width, 110)), image(ids, "#BAE8E8")], [t])


def study_report():
    ids = Ids()
    root_id = ids()
    host = ids()
    row_id = ids()
    row = obj("行", [rect(ids, (0, 0), (1700, 120)), {"type": "LayoutElement",
                                                       "preferredHeight": 120}],
              [cell(ids, "日期", 360, -660), cell(ids, "生字", 1300, 200)], active=False,
              oid=row_id)
    rows_id = ids()
    # Below the title and the close button (the title band is 440 to 560).
    rows = obj("行列表", [rect(ids, (0, 0), (1700, 880), anchor=(0.5, 1), pivot=(0.5, 1)),
                          {"type": "VerticalLayoutGroup", "spacing": 12,
                           "childControlHeight": True, "childForceExpandHeight": False}],
               oid=rows_id)
    list_id = ids()
    listing = obj("列表", [rect(ids, (0, -20), (1700, 880))], [rows], oid=list_id)
    quit_id, quit_btn = button(ids, "关闭", "×", (900, 500), (110, 110), GREY, font_size=64)
    front_id, front = button(ids, "上一页", "上一页", (-350, -540), (280, 110), BLUE, font_size=48)
    back_id, back = button(ids, "下一页", "下一页", (350, -540), (280, 110), BLUE, font_size=48)
    info_id, info = label_obj(ids, "页码", "", (0, -540), (300, 100), 52)
    # Shown instead of the rows and pages while nothing has been recorded.
    empty_id, empty = label_obj(ids, "空记录", "", (0, 40), (1500, 260), 64, INK, active=False)
    title = obj("标题", [rect(ids, (0, 500), (1200, 120)), text(ids, "每日学习记录", 72, ORANGE)])
    return obj("预制体-学习报告",
               [rect(ids, stretch=True), image(ids, PAPER, raycast=True),
                {"type": "StudyReportMono", "id": host, "btnQuit": {"ref": quit_id},
                 "parent": {"ref": rows_id}, "studyReportParent": {"ref": rows_id},
                 "studyReportTemplate": {"ref": row_id}, "btnFront": {"ref": front_id},
                 "btnBack": {"ref": back_id}, "screenInfo": {"ref": info_id},
                 "emptyTip": {"ref": empty_id}, "maxLineCount": 5}],
               [title, listing, row, quit_btn, front, back, info, empty], oid=root_id)


def certificate():
    ids = Ids()
    root_id = ids()
    content_id = ids()
    content = obj("内容", [rect(ids, (0, -30), (1300, 440)),
                           text(ids, "", 64, INK, UPPER_LEFT)], oid=content_id)
    frame = obj("边框", [rect(ids, (0, 0), (1440, 820)), image(ids, "#E57E5A")],
                [obj("纸", [rect(ids, (0, 0), (1400, 780)), image(ids, "#FFFDF5")])])
    title = obj("标题", [rect(ids, (0, 310), (1000, 120)), text(ids, "识字证书", 84, "#349996")])
    save_id, save = button(ids, "保存", "保存", (0, -320), (300, 120), GREEN, font_size=56)
    _, close = button(ids, "关闭", "×", (650, 330), (100, 100), GREY,
                      calls=[{"target": {"ref": root_id}, "method": "SetActive",
                              "argument": False}], font_size=60)
    return obj("预制体-证书",
               [rect(ids, (0, 0), (1440, 820)),
                {"type": "CertificateGenerator", "content": {"ref": content_id},
                 "btnSave": {"ref": save_id}}],
               [frame, title, content, save, close], oid=root_id)


def main():
    write("02弹框/弹框-登录.prefab.json", login())
    write("跨场景的资源/预制体-学习报告.prefab.json", study_report())
    write("家长界面/预制体-证书.prefab.json", certificate())


if __name__ == "__main__":
    main()
