#!/usr/bin/env python3
"""Writes the layout files that ship inside the program (data/builtin/layout_*.json):
the bonus wheels, the gamble game, one paytable per machine and the free-spin
and unlocked popups. Their pictures come with the demo content (atlases
Slot<id>/Bonus, Gamble/Gamble, Paytable/Paytable, Slot<id>/Symbols,
FreeSpins/FreeSpins). Run from anywhere; the output is the same every run."""
import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "builtin")
FONT = "Font_BigNoodleTitling"
CREAM, GOLD, WHITE = 0xF6E7C8, 0xF2C14E, 0xFFFFFF


def tex(name):
    return {"cls": "rt.res::Texture", "textureName": name}


def sprite(name, children, **params):
    return {"cls": "rt.scene::Sprite", "params": {"name": name, **params}, "children": children}


def image(name, texture, **params):
    return {"cls": "rt.scene::Image", "constructorParams": [tex(texture)], "params": {"name": name, **params}}


def button(name, up, down, **params):
    return {"cls": "rt.scene::Button", "constructorParams": [tex(up)],
            "params": {"name": name, "downState": tex(down), **params}}


def text(name, w, h, value, size=28, color=CREAM, align="center", bold=False, leading=0, **params):
    fmt = {"font": FONT, "size": size, "color": color, "horizontalAlign": align, "bold": bold}
    if leading:
        fmt["leading"] = leading
    return {"cls": "rt.text::TextField",
            "constructorParams": [{"value": w}, {"value": h}, {"value": value}],
            "params": {"name": name, "format": {"cls": "rt.text::TextFormat", "params": fmt}, **params}}


def write(name, root, w, h):
    doc = {"version": "2.0", "setting": {"canvasSize": {"x": w, "y": h}}, "layout": root}
    with open(os.path.join(OUT, "layout_" + name + ".json"), "w") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")


# ---- bonus wheel: 22 labels around a disc of radius 200 ----
SECTOR = 2 * math.pi / 22


def bonus(name, face_dy):
    labels = []
    for k in range(1, 23):
        labels.append(sprite("tf%d" % k, [
            text("txt", 40, 40, str(k), size=40, color=WHITE, bold=True, leading=-15, x=-20, y=-186,
                 autoSize="vertical")], x=200, y=200, rotation=round((2.5 - k) * SECTOR, 9)))
    wheel = sprite("wheel", [
        image("face", "bonus_wheel", x=200, y=200, pivotX=200, pivotY=200, rotation=round(0.5 * SECTOR, 9)),
    ] + labels, x=0, y=face_dy, pivotX=200, pivotY=200)
    reel = sprite("reel", [
        image("frame", "bonus_frame", x=-230, y=face_dy - 230),
        wheel,
        image("arrow", "bonus_pointer", x=0, y=face_dy - 228, pivotX=30, pivotY=12),
        button("spinBtn", "bonus_spin_up", "bonus_spin_down", x=-48, y=face_dy - 48, scaleX=0.64, scaleY=0.64),
    ], x=569, y=1100)
    win = sprite("win", [
        image("winBg", "bonus_win_bg", x=0, y=0),
        text("tf1", 560, 50, "BONUS WIN", size=40, color=GOLD, x=20, y=20),
        text("tf2", 560, 40, "reward x bet", size=26, x=20, y=70),
        text("rew", 160, 60, "0", size=48, color=WHITE, x=20, y=130),
        text("bet", 200, 60, "x0", size=48, color=WHITE, x=180, y=130),
        text("total", 560, 80, "0", size=64, color=GOLD, x=20, y=200),
    ], x=269, y=-600)
    root = sprite("root", [image("back", "bonus_back", x=0, y=0, width=1138, height=640), reel, win])
    write(name, root, 1138, 640)


bonus("bonus5", 0)
bonus("bonus14", 6)

# ---- gamble game, canvas 1128 x 600 ----
card = sprite("GambleSymbol", [
    image("shirt", "card_back", x=0, y=0),
    image("black", "card_1_spades", x=0, y=0, visible=False),
    image("red", "card_1_hearts", x=0, y=0, visible=False),
], x=564, y=250, pivotX=50, pivotY=72, scaleX=1.6, scaleY=1.6)
gamble = sprite("root", [
    image("gambleBg", "gamble_bg", x=0, y=0),
    text("title", 600, 60, "RED OR BLACK?", size=48, color=GOLD, x=264, y=24),
    text("bankCaption", 260, 40, "BANK", size=30, x=60, y=110),
    text("bankLbl", 260, 60, "0", size=52, color=WHITE, x=60, y=150),
    text("pbankCaption", 260, 40, "NEXT", size=30, x=808, y=110),
    text("pbankLbl", 260, 60, "0", size=52, color=WHITE, x=808, y=150),
    text("historyCaption", 200, 40, "HISTORY", size=26, x=90, y=260),
    text("historyLbl", 200, 250, "", size=24, color=CREAM, x=90, y=300, wordWrap=True),
    card,
    button("redBtn", "gamble_btn_red_up", "gamble_btn_red_down", x=314, y=470),
    button("blackBtn", "gamble_btn_black_up", "gamble_btn_black_down", x=634, y=470),
    button("collectBtn", "gamble_btn_collect_up", "gamble_btn_collect_down", x=838, y=470),
    button("closeBtn", "gamble_btn_close_up", "gamble_btn_close_down", x=838, y=470, visible=False),
    text("redTf", 180, 90, "RED", size=40, color=WHITE, x=314, y=470, touchable=False),
    text("blackTf", 180, 90, "BLACK", size=40, color=WHITE, x=634, y=470, touchable=False),
    sprite("winTable", [
        image("winBg", "gamble_win_bg", x=0, y=0),
        text("caption", 400, 50, "YOU WIN", size=40, color=GOLD, x=40, y=30),
        text("pbankLbl", 400, 80, "0", size=64, color=WHITE, x=40, y=90),
    ], x=344, y=170, visible=False),
])
write("gamble", gamble, 1128, 600)

# ---- paytables: one per machine (id: pages) ----
# Page 1 holds the rules in whole sentences; the other pages list the
# symbols of the machine's own reels once each, with the pays of its own table.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gamedata"))
import make_gamedata as gd  # noqa: E402

PAGES = {1: 6, 2: 4, 3: 4, 4: 5, 5: 4, 6: 4, 7: 3, 8: 4, 9: 6, 10: 5, 11: 6, 12: 5, 13: 6, 14: 5, 17: 5,
         19: 4, 25: 4}
PAGE_W, PAGE_H = 860, 380
SYMBOL_IDS = dict(gd.SYMBOLS)
# Highest pay first; the symbols without pays of their own come last.
SYMBOL_ORDER = ["seven", "bar", "bell", "plum", "orange", "lemon", "cherry", "scatter", "wild", "x3", "x2", "bonus"]
NAMES = {"scatter": "STAR", "wild": "WILD", "x2": "X2", "x3": "X3", "bonus": "BONUS"}
FEATURES = {"x2": ("DOUBLES", "THE WIN OF ITS LINE"), "x3": ("TRIPLES", "THE WIN OF ITS LINE"),
            "wild": ("STANDS IN", "FOR OTHER SYMBOLS"), "bonus": ("CAN START", "THE BONUS GAME")}
SENTENCES = {"x2": "THE X2 SYMBOL DOUBLES THE WIN OF ITS LINE.",
             "x3": "THE X3 SYMBOL TRIPLES THE WIN OF ITS LINE.",
             "wild": "THE WILD SYMBOL STANDS IN FOR OTHER SYMBOLS.",
             "bonus": "THE BONUS SYMBOL CAN START THE BONUS GAME.",
             "seven": "SEVENS PAY THE MOST.", "bar": "SEVENS AND BARS PAY THE MOST."}


def reel_symbols(machine):
    seen = {code for reel in range(5) for code in gd.strip(machine, reel)}
    return [code for code in SYMBOL_ORDER if code in seen]


def pays(machine, code):
    """The pays of five, four and three in a row, times the bet, as the game data hold them."""
    if code not in gd.PAYS:
        return None
    return [gd.scaled(machine, p) for p in reversed(gd.PAYS[code][1:])]


def figure(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rules_page(machine):
    special = next((c for c in ("x2", "x3", "wild", "bonus", "seven") if c in reel_symbols(machine)), "bar")
    if machine == 1:
        last = "THE STAR PAYS WHEREVER IT LANDS."
    elif machine in (5, 14):
        last = "THE BONUS WHEEL PAYS ITS SECTOR TIMES THE BET."
    else:
        last = "THE NEXT PAGES SHOW EVERY SYMBOL'S PAYS."
    rules = [sprite("rule1", [
        text("desc1", 800, 44, "WINS PAY ON 5 LINES FROM LEFT TO RIGHT.", size=32, color=GOLD, x=0, y=0),
        text("desc2", 800, 44, "A WIN IS THE SYMBOL'S PAY TIMES THE BET.", size=28, x=0, y=50),
        text("desc3", 800, 44, "THREE, FOUR OR FIVE IN A ROW PAY.", size=28, x=0, y=100),
        text("desc4", 800, 44, SENTENCES[special], size=28, x=0, y=150),
        text("desc5", 800, 44, last, size=28, x=0, y=200),
    ], x=30, y=40)]
    if machine == 14:
        rules.append(sprite("rule2", [
            text("desc1", 800, 40, "A BONUS GAME CAN SPIN THE WHEEL.", size=26, x=0, y=0),
            text("desc2", 800, 40, "EVERY SECTOR PAYS ITS FIGURE TIMES THE BET.", size=26, x=0, y=40),
        ], x=30, y=290))
    return rules


def symbol_block(machine, code, r, per_page):
    w = (PAGE_W - 40) // per_page
    pic = min(180, w - 30)
    sid = SYMBOL_IDS[code]
    picture = "s_s" if sid == 997 else "s_%d" % sid
    p = pays(machine, code)
    if p:
        lines = [text("tf1", w, 40, "5 IN A ROW", size=28, color=GOLD, x=0, y=200),
                 text("bet", w, 40, figure(p[0]), size=30, x=0, y=240),
                 text("tf2", w, 40, "4 / 3 IN A ROW", size=24, x=0, y=280),
                 text("bet2", w, 40, "%s / %s" % (figure(p[1]), figure(p[2])), size=26, x=0, y=320)]
    else:
        first, second = FEATURES[code]
        lines = [text("tf1", w, 40, NAMES[code], size=28, color=GOLD, x=0, y=200),
                 text("bet", w, 40, first, size=26, x=0, y=240),
                 text("tf2", w, 40, second, size=22, x=0, y=280)]
    return sprite("rule%d" % r, [image("pic", picture, x=(w - pic) // 2, y=(190 - pic) // 2, width=pic, height=pic)]
                  + lines, x=20 + (r - 1) * w, y=10)


def symbol_pages(machine, pages):
    """The machine's symbols spread over the pages after the first, none left empty."""
    codes = reel_symbols(machine)
    count = pages - 1
    if len(codes) < count or len(codes) > 4 * count:
        raise SystemExit("paytable %d: %d symbols do not fill %d pages" % (machine, len(codes), count))
    out, at = [], 0
    for n in range(count):
        k = len(codes) // count + (1 if n < len(codes) % count else 0)
        out.append(codes[at:at + k])
        at += k
    return out


def paytable_page(machine, n, pages):
    if n == 1:
        rules = rules_page(machine)
    else:
        codes = symbol_pages(machine, pages)[n - 2]
        rules = [symbol_block(machine, code, r, len(codes)) for r, code in enumerate(codes, 1)]
    return sprite("list%d" % n, [image("pageBg", "paytable_page", x=0, y=0)] + rules)


def paytable(machine, pages):
    scroll = sprite("scrollContainer", [
        image("frame", "paytable_frame", x=0, y=0),
    ] + [paytable_page(machine, n, pages) for n in range(1, pages + 1)], x=70, y=110)
    dots = []
    x0 = 500 - pages * 30
    for n in range(1, pages + 1):
        dots.append(sprite("btn%d" % n, [
            image("idle", "paytable_dot", x=0, y=0),
            image("active", "paytable_dot_active", x=0, y=0, visible=(n == 1)),
        ], x=x0 + (n - 1) * 60, y=0))
    btns = sprite("scrollBtns", [
        image("leftBtn", "btn_arrow_left_up", x=-10, y=-220),
        image("rightBtn", "btn_arrow_right_up", x=938, y=-220),
    ] + dots, x=0, y=510)
    root = sprite("root", [
        image("bg", "paytable_bg", x=0, y=0),
        text("title", 600, 60, "PAYTABLE", size=52, color=GOLD, x=200, y=26),
        image("closeBtn", "btn_close_up", x=916, y=20),
        scroll, btns,
    ])
    write("paytable%d" % machine, root, 1000, 600)


for m, p in PAGES.items():
    paytable(m, p)


# ---- free-spin and unlocked popups, 900 x 600 ----
def ok_button(label):
    return sprite("btn_ok", [
        image("bg", "freespins_btn_ok", x=0, y=0),
        text("label|vezeve_glow_shadow", 260, 72, label, size=40, color=WHITE, x=0, y=0),
    ], x=320, y=470)


write("dialog_freegames_start", sprite("root", [
    image("bg", "freespins_bg", x=0, y=0),
    text("title1|vezeve_glow_shadow", 800, 80, "CONGRATULATIONS!", size=64, color=GOLD, x=50, y=40),
    text("lvlLbl", 800, 50, "You have won", size=40, x=50, y=160),
    text("gamesCountLbl", 800, 140, "0", size=140, color=WHITE, x=50, y=220),
    text("lvlLbl", 800, 50, "Free games!", size=40, x=50, y=370),
    ok_button("Play now!"),
]), 900, 600)

write("dialog_freegames_result", sprite("root", [
    image("bg", "freespins_bg", x=0, y=0),
    text("title1|vezeve_glow_shadow", 800, 80, "Freespeens results:", size=60, color=GOLD, x=50, y=40),
    text("bonusLbl", 380, 60, "Bonus win:", size=40, align="right", x=40, y=190),
    text("bonusWinLbl", 380, 60, "0", size=48, color=WHITE, align="left", x=460, y=190),
    text("totalLbl", 380, 60, "Total win:", size=40, align="right", x=40, y=300),
    text("totalWinLbl", 380, 60, "0", size=48, color=WHITE, align="left", x=460, y=300),
    ok_button("Collect"),
]), 900, 600)

write("game_unlocked_dialog", sprite("root", [
    image("bg", "freespins_bg", x=0, y=0),
    text("title1|vezeve_glow_shadow", 800, 80, "CONGRATULATIONS!", size=64, color=GOLD, x=50, y=40),
    text("lvlLbl", 800, 50, "You have unlocked a new game", size=40, x=50, y=140),
    image("Bunny", "unlocked_bunny", x=120, y=210),
    image("won_level_girl", "unlocked_girl", x=560, y=210),
    image("back_close_btn", "freespins_close_back", x=782, y=28),
    button("btn_red_close", "btn_red_close_up", "btn_red_close_down", x=790, y=36),
    ok_button("Play now!"),
]), 900, 600)

# ---- daily wheel: 16 sectors; a reel rotation of (s + 0.5) sectors brings sector s under the pointer ----
WHEEL_SECTOR = 2 * math.pi / 16


def day_box(i):
    return sprite("day%d" % i, [
        image("bg", "dayBg", x=0, y=0),
        image("old", "dayOld", x=0, y=0),
        image("next", "dayNext", x=0, y=0),
        image("current", "dayCurrent", x=0, y=0),
        text("day", 150, 36, "DAY %d" % i, size=28, color=CREAM, x=0, y=8),
        text("value", 150, 44, "", size=36, color=WHITE, x=0, y=44),
    ], x=(i - 1) * 160, y=0)


write("wheelOfFortune", sprite("root", [
    image("bg", "wheelBg", x=170, y=20),
    sprite("reel", [
        image("wheel", "reel", x=0, y=0, pivotX=230, pivotY=230, rotation=round(0.5 * WHEEL_SECTOR, 9)),
    ] + [
        sprite("pos%d" % s, [text("tf", 80, 30, "", size=22, color=WHITE, bold=True, x=-40, y=-208)],
               rotation=round(-(s + 0.5) * WHEEL_SECTOR, 9))
        for s in range(1, 17)
    ], x=450, y=300),
    image("redArrow", "pointer", x=450, y=42, pivotX=30, pivotY=6),
    image("spin", "spin", x=375, y=225),
    image("arrow", "hint", x=390, y=160),
    image("shadow", "shadow", x=-120, y=-60, width=1140, height=840),
    sprite("dayRewardMenu", [day_box(i) for i in range(1, 6)], x=55, y=604),
    sprite("claimMenu", [
        image("bg", "claimBg", x=0, y=0),
        text("spinTitle", 280, 36, "", size=28, align="right", x=10, y=16),
        text("rewTf", 260, 36, "", size=30, color=WHITE, align="left", x=320, y=16),
        text("dailyTitle", 280, 36, "", size=28, align="right", x=10, y=54),
        text("dailyTf", 260, 36, "", size=30, color=WHITE, align="left", x=320, y=54),
        text("vipTitle", 280, 36, "", size=28, align="right", x=10, y=92),
        text("vipTf", 260, 36, "", size=30, color=WHITE, align="left", x=320, y=92),
        text("totalTitle", 280, 40, "", size=32, color=GOLD, align="right", x=10, y=132),
        text("totalTf", 260, 40, "", size=34, color=GOLD, align="left", x=320, y=132),
        button("collectBtn", "collect_up", "collect_down", x=190, y=172),
        text("btnTf", 240, 70, "", size=36, color=WHITE, x=190, y=172, touchable=False),
    ], x=140, y=470),
]), 900, 720)

# ---- purchase success: a count-up of the credits received, 750 x 631 ----
CYR = "BigNoodleTitlingCyr"


def cyr_text(name, w, h, value, size, color=WHITE, bold=False, **params):
    # Shrunk to its box where a wider face stands in for the condensed one.
    t = text(name, w, h, value, size=size, color=color, bold=bold, autoScale=True, **params)
    t["params"]["format"]["params"]["font"] = CYR
    return t


write("BuyDoneDialogSB", sprite("root", [
    sprite("bg", [image("bgImage", "ThankYouBg", x=0, y=0)], x=0, y=0),
    button("btn", "thankYouBtn", "thankYouBtn", x=245, y=547.5),
    cyr_text("title", 400, 80, "THANK YOU!", 75, x=175, y=0),
    cyr_text("desc", 300, 50, "CREDITS ADDED:", 37, x=225, y=294.5),
    cyr_text("vip", 300, 50, "+200 VIP", 50, x=225, y=482.5),
    cyr_text("btnTf", 200, 50, "OK", 50, x=275, y=554),
    cyr_text("credits", 450, 100, "40,000,000", 100, color=0xFFFF00, bold=True, x=153.5, y=360.5),
]), 750, 631)
