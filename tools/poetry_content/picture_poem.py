"""The picture poem's link template 02二级菜单之诗/赏古诗.

Called by make_poetry_content.py (`write()`, from the repository root). It writes
    02二级菜单之诗/赏古诗.prefab.json       the holder (PicturePoetryMono) stretched over the link
                                           holder, with its inactive page "画面" (PoetryContent):
                                           a sky backdrop, the picture "诗画" (MyImage: the code
                                           loads "诗句浮现背景/<title>" and keeps the caption places
                                           in its marks), the title plate "标题" (child text) above
                                           the top edge, from where it slides in, the logo "标志"
                                           top right, the caption template "字幕模板" (a button
                                           whose first child "底" holds its image and the tapped
                                           caption's shadow, the text "字" in Kaiti, the hint
                                           animator), the gift "礼物" (the pack's picture 礼物),
                                           the particle burst "粒子" and the central-idea panel
                                           "中心思想" (child text)
    02二级菜单之诗/赏古诗-提示.anim.json     the first caption's pulse while it waits for a tap, and
    02二级菜单之诗/赏古诗-提示.controller.json  its one-state controller
The screen's canvas is a camera canvas 1242 units high (1656 wide at 4:3, a world unit 100 of
its units): captions sit at the picture's marks within ±800 of the centre, the title plate
clears the screen's back button (top left), the idea panel and the gift clear its next button
(bottom right).
"""
import make_app_content as m

NAME = "赏古诗"
FOLDER = "02二级菜单之诗/"
PATH = FOLDER + NAME
HINT = FOLDER + NAME + "-提示"

SKY = "#D6ECF8"
PAPER = "#FFF8E1"
SEAL = "#C62828"
GLOW = "#FF8F00CC"
CAPTION_W, CAPTION_H = 560, 110
PLATE_W, PLATE_H = 700, 120
TOP = 621  # half the canvas height
PLATE_DROP = 140  # the code moves the plate down by this much


def hint_animation():
    m.write(HINT + ".anim.json", {"name": NAME + "-提示", "loop": True, "length": 1, "tracks": [
        {"path": "", "component": "Transform", "field": "localScale.x",
         "keys": [[0, 1], [0.5, 1.1], [1, 1]]},
        {"path": "", "component": "Transform", "field": "localScale.y",
         "keys": [[0, 1], [0.5, 1.1], [1, 1]]}]})
    m.write(HINT + ".controller.json", {"defaultState": "提示",
                                        "states": [{"name": "提示", "clip": HINT}]})


def caption(ids):
    """The caption template (inactive): the code names each copy after its line's first clip."""
    oid = ids()
    face = m.obj("底", [m.rect(ids, stretch=True),
                       m.rounded(m.image(ids, "#FFFFFFE6", raycast=True)),
                       {"type": "Shadow", "effectColor": GLOW, "effectDistance": [8, -8],
                        "enabled": False}])
    words = m.obj("字", [m.rect(ids, stretch=True),
                        m.text(ids, "", 56, m.INK, rich=False, best_fit=True)])
    return oid, m.obj("字幕模板", [m.rect(ids, (0, 0), (CAPTION_W, CAPTION_H)),
                                {"type": "Button"},
                                {"type": "Animator", "controller": HINT, "enabled": False}],
                      [face, words], active=False, oid=oid)


def burst(ids):
    """The gift's star burst in world units under the canvas (scaled up to it), played by code."""
    oid = ids()
    effect = m.EFFECTS["FX-星星爆炸黄"]("粒子")
    effect["components"][0]["main"]["playOnAwake"] = False
    effect["components"][0]["sortingOrder"] = 20
    effect.update({"id": oid, "layer": m.UI, "scale": [100, 100, 1], "active": False})
    return oid, effect


def page(ids):
    page_id, content_id = ids(), ids()
    picture_id = ids()
    picture = m.obj("诗画", [m.rect(ids, (0, 0), (2208, 2 * TOP)),
                           {"type": "MyImage", "id": picture_id, "color": "#FFFFFF",
                            "raycastTarget": False, "preserveAspect": True}])
    plate_id = ids()
    plate = m.obj("标题", [m.rect(ids, (0, TOP + PLATE_H / 2 + 10), (PLATE_W, PLATE_H)),
                         m.rounded(m.image(ids, PAPER), m.ROUNDED_PANEL)],
                  [m.obj("标题字", [m.rect(ids, stretch=True),
                                 m.text(ids, "", 56, m.INK, rich=False, best_fit=True)])],
                  oid=plate_id)
    logo_id = ids()
    logo = m.obj("标志", [m.rect(ids, (-110, -100), (130, 130), anchor=(1, 1)),
                        m.rounded(m.image(ids, SEAL))],
                 [m.obj("印", [m.rect(ids, stretch=True),
                              m.text(ids, "诗", 84, "#FFFFFF", rich=False)])], oid=logo_id)
    model_id, model = caption(ids)
    gift_id, gift_button = ids(), ids()
    gift = m.obj("礼物", [m.rect(ids, (0, -380), (180, 180)),
                        m.image(ids, "#FFFFFF", raycast=True, sprite="图片/礼物"),
                        {"type": "Button", "id": gift_button}], active=False, oid=gift_id)
    burst_id, particles = burst(ids)
    idea_id = ids()
    idea = m.obj("中心思想", [m.rect(ids, (0, -360), (1300, 200)),
                          m.rounded(m.image(ids, PAPER), m.ROUNDED_PANEL)],
                 [m.obj("思想字", [m.rect(ids, (0, 0), (1240, 180)),
                                m.text(ids, "", 50, m.INK, best_fit=True)])],
                 active=False, oid=idea_id)
    component = {"type": "PoetryContent", "id": content_id,
                 "titleGO": {"ref": plate_id}, "logoGO": {"ref": logo_id},
                 "subtitleModel": {"ref": model_id}, "pendingGift": {"ref": gift_button},
                 "image": {"ref": picture_id}, "debugShowAll": False,
                 "startParticles": {"ref": burst_id}, "poeT": {"ref": idea_id}}
    view = m.obj("画面", [m.rect(ids, stretch=True), m.image(ids, SKY, raycast=True), component],
                 [picture, plate, logo, model, gift, particles, idea], active=False,
                 oid=page_id)
    return content_id, view


def write():
    hint_animation()
    ids = m.Ids()
    content_id, view = page(ids)
    holder = {"type": "PicturePoetryMono", "viewBg": {"ref": content_id}, "poetryTitle": ""}
    m.write(PATH + ".prefab.json", m.obj(NAME, [m.rect(ids, stretch=True), holder], [view]))


if __name__ == "__main__":
    write()
