#!/usr/bin/env python3
"""Writes the parents' area, the scene 02家长界面: the leave button, three tabs (account,
progress and settings, contact) in a toggle group, and every control of the three pages, wired
to FlowLineParentsInterfaceMono on the canvas.

Run from the repository root (standard library only):
    python3 tools/parents_content/make_parents_content.py

It writes content/scenes/02家长界面.json. The output is committed; run it again after changing a
layout here.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "app_content"))
import make_app_content as mac  # noqa: E402  (shared writers and widgets)
from make_app_content import Ids, obj, rect, image, text, button, label_obj, write  # noqa

UI = mac.UI
INK, ORANGE, GREEN, GREY, BLUE, PAPER = mac.INK, mac.ORANGE, mac.GREEN, mac.GREY, mac.BLUE, mac.PAPER
LEFT = 3  # TextAnchor.MiddleLeft
UPPER_CENTER = 1
TAB_BLUE = "#1E88E5"
ROW_W = 1900

NICKNAMES = ["宝宝", "小明", "乐乐", "朵朵"]
GENDERS = ["男", "女"]


def ref(i):
    return {"ref": i}


def toggle(ids, name, caption, pos, size, *, group=None, font_size=44, check_color=GREEN):
    """A toggle with a background, a check mark shown while on and its caption."""
    tid = ids()
    bg = image(ids, "#FFFFFF", raycast=True)
    mark = image(ids, check_color)
    check_id = mark["id"]
    check = obj("勾", [rect(ids, (-size[0] / 2 + 35, 0), (40, 40)), mark])
    t = {"type": "Toggle", "targetGraphic": {"ref": bg["id"]}, "graphic": ref(check_id)}
    if group is not None:
        t["group"] = ref(group)
    caption_obj = label_obj(ids, "Label", caption, (20, 0), (size[0] - 60, size[1]), font_size)[1]
    return tid, obj(name, [rect(ids, pos, size), bg, t], [check, caption_obj], oid=tid)


def row(ids, name, children, height=90, oid=None):
    return obj(name, [rect(ids, (0, 0), (ROW_W, height))], children, oid=oid)


def page(ids, name, rows, layout_id, top, oid):
    return obj(name, [rect(ids, stretch=True),
                      {"type": "VerticalLayoutGroup", "id": layout_id,
                       "padding": [0, 0, top, 0], "spacing": 12,
                       "childAlignment": UPPER_CENTER, "childForceExpandWidth": False,
                       "childForceExpandHeight": False}],
               rows, active=False, oid=oid)


def parents_scene():
    ids = Ids()
    canvas_id = ids()
    host = ids()
    f = {"type": "FlowLineParentsInterfaceMono", "id": host}
    children = [obj("背景", [rect(ids, stretch=True), image(ids, "#E8F4FD")])]

    # Leave, top left.
    sid, switch = button(ids, "返回", "返回", (44, -31), (200, 100), GREY, font_size=48)
    # In the top-left corner on every screen shape.
    switch["components"][0].update(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1])
    children.append(switch)
    f["btnSwitchInterface"] = ref(sid)

    # The tab bar: three toggles in a group, the marker under the first one.
    group_id = ids()
    bar_id = ids()
    page_ids = [ids(), ids(), ids()]
    marker_id = ids()
    tabs = []
    tab_refs = []
    for i, caption in enumerate(["账号", "进度和设置", "联系我们"]):
        tid = ids()
        bg = image(ids, "#FFFFFF00", raycast=True)
        # Shown while the tab is on (the toggle's graphic), under the white caption.
        on_bg = image(ids, TAB_BLUE)
        selected = obj("选中底", [rect(ids, stretch=True), on_bg])
        label = obj("Label", [rect(ids, stretch=True),
                              text(ids, caption, 65, TAB_BLUE)])
        tab_children = [selected, label]
        if i == 0:
            marker = obj("标签标记", [rect(ids, (0, -55), (220, 10)), image(ids, ORANGE)],
                         oid=marker_id)
            tab_children.append(marker)
        tabs.append(obj("标签%d" % i, [rect(ids, (-420 + i * 420, 0), (400, 100)), bg,
                                        {"type": "MyToggle", "targetGraphic": ref(bg["id"]),
                                         "graphic": ref(on_bg["id"]), "toggleTransition": 0,
                                         "group": ref(group_id), "myContent": ref(page_ids[i]),
                                         "highlightedColor": TAB_BLUE}],
                        tab_children, oid=tid))
        tab_refs.append(ref(tid))
    # Anchored at the top: the screen fitting sets its y (-10 wide, -50 phone, -120 tablet).
    # The divider hangs under the tab bar, so it moves with it and never crosses a row.
    line_id = ids()
    line = obj("分隔线", [rect(ids, (0, -14), (1900, 4), anchor=(0.5, 0), pivot=(0.5, 1)),
                          image(ids, "#90CAF9")], oid=line_id)
    children.append(obj("标签栏", [rect(ids, (0, -50), (1300, 110), anchor=(0.5, 1),
                                        pivot=(0.5, 1)),
                                   dict({"type": "ToggleGroup", "allowSwitchOff": False},
                                        id=group_id)], tabs + [line], oid=bar_id))
    f.update({"tabs": tab_refs, "tabSlider": ref(marker_id), "line": ref(line_id)})

    # ---- Account page.
    before_id, after_id, medals_id = ids(), ids(), ids()
    _, before_text = label_obj(ids, "说明", "登录后，学习进度会保存在您的账号里，换设备也能接着学",
                               (-250, 0), (1300, 90), 48, align=LEFT)
    login_id, login = button(ids, "登录", "手机号登录", (700, 0), (380, 90), GREEN, font_size=48)
    before = row(ids, "未登录", [before_text, login], oid=before_id)
    _, after_text = label_obj(ids, "说明", "已登录，可以", (-250, 0), (1300, 90), 48, align=LEFT)
    logout_id, logout = button(ids, "退出登录", "退出登录", (700, 0), (380, 90), GREY,
                               font_size=48)
    after = row(ids, "已登录", [after_text, logout], oid=after_id)
    after["active"] = False
    mw_id, medals_button = button(ids, "勋章墙", "勋章墙", (0, 0), (380, 90), ORANGE,
                                  font_size=48)
    medals = row(ids, "勋章", [medals_button], oid=medals_id)
    ua_id, ua = button(ids, "用户协议", "《用户协议》", (-250, 0), (420, 90), BLUE, font_size=44)
    up_id, up = button(ids, "隐私政策", "《隐私政策》", (250, 0), (420, 90), BLUE, font_size=44)
    texts = row(ids, "协议", [ua, up])
    del_id, delete = button(ids, "注销账号", "注销账号", (0, 0), (380, 90), GREY, font_size=44)
    deletion = row(ids, "注销", [delete])
    layout1 = ids()
    children.append(page(ids, "页-账号", [before, after, medals, texts, deletion], layout1, 300,
                         page_ids[0]))
    f.update({"beforeLoginGO": ref(before_id), "afterLoginGO": ref(after_id),
              "medals": ref(medals_id), "btnLogin": ref(login_id), "btnLogout": ref(logout_id),
              "btnMedalsWall": ref(mw_id), "btnUserAgreement": ref(ua_id),
              "btnUserPrivacy": ref(up_id), "btnDestroyUserAccount": ref(del_id),
              "verticalLayout1": ref(layout1)})

    # ---- Progress and settings page.
    total_id, learned_id, word_id = ids(), ids(), ids()
    progress = row(ids, "进度", [
        label_obj(ids, "共", "课程共", (-800, 0), (200, 90), 48, align=LEFT)[1],
        obj("总字数", [rect(ids, (-620, 0), (160, 90)), dict(text(ids, "0", 56, ORANGE), id=total_id)]),
        label_obj(ids, "字", "字，正在学第", (-380, 0), (320, 90), 48, align=LEFT)[1],
        obj("第几个", [rect(ids, (-150, 0), (140, 90)), dict(text(ids, "0", 56, ORANGE), id=learned_id)]),
        label_obj(ids, "个字", "个字", (10, 0), (140, 90), 48, align=LEFT)[1],
        obj("当前字", [rect(ids, (220, 0), (220, 90)), dict(text(ids, "", 60, ORANGE), id=word_id)]),
    ])
    minutes_id, elapsed_id, plus_id, minus_id = ids(), ids(), ids(), ids()

    def adjust(name, caption, x, bid):
        img = image(ids, BLUE, raycast=True)
        return obj(name, [rect(ids, (x, 0), (90, 90)), img,
                          {"type": "MyButton", "targetGraphic": ref(img["id"]), "pressType": 1}],
                   [obj("Label", [rect(ids, stretch=True), text(ids, caption, 60, "#FFFFFF")])],
                   oid=bid)
    eye = row(ids, "护眼", [
        label_obj(ids, "说明", "每次学习", (-780, 0), (260, 90), 48, align=LEFT)[1],
        adjust("减", "－", -560, minus_id),
        obj("分钟数", [rect(ids, (-440, 0), (130, 90)),
                       dict(text(ids, "20", 60, ORANGE), id=minutes_id)]),
        adjust("加", "＋", -320, plus_id),
        label_obj(ids, "分钟", "分钟，本次已用", (-60, 0), (380, 90), 48, align=LEFT)[1],
        obj("已用时间", [rect(ids, (220, 0), (200, 90)),
                         dict(text(ids, "00:00", 52, INK), id=elapsed_id)]),
    ])
    nick_refs = []
    nick_children = [label_obj(ids, "说明", "昵称", (-860, 0), (140, 90), 48, align=LEFT)[1]]
    for i, name in enumerate(NICKNAMES):
        tid, t = toggle(ids, name, name, (-640 + i * 230, 0), (210, 80))
        nick_children.append(t)
        nick_refs.append(ref(tid))
    shown_id = ids()
    nick_children.append(obj("昵称显示", [rect(ids, (520, 0), (560, 90)),
                                          dict(text(ids, "", 48, INK, align=LEFT), id=shown_id)]))
    nickname = row(ids, "昵称", nick_children)
    gender_group = ids()
    cursor_id, highlight_id = ids(), ids()
    gender_children = [label_obj(ids, "说明", "性别", (-860, 0), (140, 90), 48, align=LEFT)[1],
                       obj("高亮", [rect(ids, (-560, 0), (230, 90)), image(ids, "#FFE082")],
                           oid=highlight_id)]
    gender_refs = []
    for i, g in enumerate(GENDERS):
        tid = ids()
        pic = image(ids, "#FFFFFF")
        bg = image(ids, "#FFFFFF00", raycast=True)
        gender_children.append(obj(g, [rect(ids, (-560 + i * 260, 0), (220, 84)), bg,
                                       {"type": "Toggle", "targetGraphic": ref(bg["id"]),
                                        "group": ref(gender_group)}],
                                   [obj("卡片", [rect(ids, (0, 0), (200, 76)),
                                                 dict(pic, color="#F8BBD0" if g == "女" else "#BBDEFB"),
                                                 {"type": "UIDissolve", "effectFactor": 0.25,
                                                  "width": 0.3}],
                                        [label_obj(ids, "Label", g, (0, 0), (200, 76), 52)[1]]),
                                    obj("光标位", [rect(ids, (0, -44), (10, 10))])],
                                   oid=tid))
        gender_refs.append(ref(tid))
    gender_children.append(obj("光标", [rect(ids, (-560, -44), (80, 12)), image(ids, ORANGE)],
                               oid=cursor_id))
    gender = obj("性别", [rect(ids, (0, 0), (ROW_W, 90)),
                          dict({"type": "ToggleGroup", "allowSwitchOff": False}, id=gender_group)],
                 gender_children)
    rot_id, rot = toggle(ids, "不允许自动翻转", "不允许屏幕自动翻转", (-520, 0), (560, 80))
    opt_id, opt = toggle(ids, "报告显示手机号", "报错报告里显示手机号", (200, 0), (620, 80))
    screen = row(ids, "屏幕与报告", [rot, opt])
    local_id, tip_id, update_id = ids(), ids(), ids()
    tip_img = image(ids, "#FFFFFF00", raycast=True)
    version = row(ids, "版本", [
        obj("本机版本", [rect(ids, (-500, 0), (700, 90)),
                         dict(text(ids, "", 44, INK, align=LEFT), id=local_id)]),
        obj("更新", [rect(ids, (250, 0), (800, 90)), tip_img,
                     {"type": "Button", "targetGraphic": ref(tip_img["id"])}],
            [obj("提示", [rect(ids, stretch=True), dict(text(ids, "", 44, BLUE, align=LEFT),
                                                         id=tip_id)],
                 [obj("下划线", [rect(ids, (0, -30), (0, 0)), image(ids, BLUE)])])],
            oid=update_id),
    ])
    record_id, record = button(ids, "每日学习记录", "每日学习记录", (-690, 0), (420, 90), GREEN,
                               font_size=44)
    cert_id, cert = button(ids, "证书", "证书", (-240, 0), (300, 90), ORANGE, font_size=44)
    notes_id, notes = button(ids, "家长必读", "家长必读", (160, 0), (340, 90), BLUE, font_size=44)
    clean_id, clean = button(ids, "清除学习记录", "清除学习记录", (620, 0), (420, 90), GREY,
                             font_size=44)
    entries_a = row(ids, "记录", [record, cert, notes, clean])
    report_id, report = button(ids, "举报", "向我们举报", (-300, 0), (380, 90), GREY, font_size=44)
    quit_id, quit_button = button(ids, "退出App", "退出App", (300, 0), (380, 90), GREY,
                                  font_size=44)
    entries_b = row(ids, "其他", [report, quit_button])
    layout2 = ids()
    children.append(page(ids, "页-进度", [progress, eye, nickname, gender, screen, version,
                                          entries_a, entries_b], layout2, 237, page_ids[1]))
    f.update({"textTotalWordsLength": ref(total_id), "textLearnedWordsLength": ref(learned_id),
              "textCurrentWord": ref(word_id), "textScreenLockTime": ref(minutes_id),
              "textElapsedTime": ref(elapsed_id), "btnAdjustPlus": ref(plus_id),
              "btnAdjustMinus": ref(minus_id), "allNicknameToggles": nick_refs,
              "textShowNickname": ref(shown_id), "allGenderToggles": gender_refs,
              "genderCursor": ref(cursor_id), "genderHighlight": ref(highlight_id),
              "toggleRotate": ref(rot_id), "togglePhoneInReports": ref(opt_id),
              "localVersion": ref(local_id), "versionTip": ref(tip_id),
              "btnVersionUpdate": ref(update_id), "btnStudyProgress": ref(record_id),
              "btnCertificate": ref(cert_id), "btnParentsNotes": ref(notes_id),
              "btnCleanStudyRecords": ref(clean_id), "btnReport": ref(report_id),
              "btnAppQuit": ref(quit_id), "verticalLayout2": ref(layout2),
              "certificateTemplate": "家长界面/预制体-证书"})

    # ---- Contact page.
    say_id, contact_id = ids(), ids()
    contact = obj("联系我们", [rect(ids, (0, 0), (ROW_W, 600)), image(ids, PAPER)],
                  [obj("营销内容", [rect(ids, (0, 0), (1800, 560)),
                                    dict(text(ids, "", 52, INK, align=mac.UPPER_LEFT), id=say_id)])],
                  active=False, oid=contact_id)
    layout3 = ids()
    children.append(page(ids, "页-联系", [contact], layout3, 237, page_ids[2]))
    f.update({"sayWhenContactUs": ref(say_id), "contactUsGO": ref(contact_id),
              "verticalLayout3": ref(layout3)})

    canvas = {"name": "Canvas", "id": canvas_id, "layer": UI, "tag": "Canvas",
              "components": [rect(ids), {"type": "Canvas"},
                             # Expand: the whole reference frame stays on a 4:3 screen.
                             {"type": "CanvasScaler", "referenceResolution": [2208, 1242],
                              "matchWidthOrHeight": 1, "screenMatchMode": 1}, f],
              "children": children}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 6.21,
                              "backgroundColor": "#E8F4FD"}]}
    write("scenes/02家长界面.json", {"objects": [camera, canvas]})


if __name__ == "__main__":
    parents_scene()
