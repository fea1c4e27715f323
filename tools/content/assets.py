"""The shop's data assets: meshes, materials, pictures, magic types, orders, animators."""

import os

import pictures
from tree import asset, clip, track, triggered_controller

# Unit primitives; every object scales the one it draws.
MESHES = {
    "Cube": {"shape": "Cube"},
    "Sphere": {"shape": "Sphere", "radius": 0.5},
    "Cylinder": {"shape": "Cylinder", "radius": 0.5, "height": 1},
    "Capsule": {"shape": "Capsule", "radius": 0.5, "height": 2},
    "Cone": {"shape": "Cone", "radius": 0.5, "height": 1},
    "Quad": {"shape": "Quad", "size": [1, 1, 1]},
}

# name: (colour, shader, transparent)
MATERIALS = {
    "Floorboards": ("#8A5A36", "lit", False),
    "Plaster": ("#D8C6A4", "lit", False),
    "Wainscot": ("#6B4630", "lit", False),
    "DoorWood": ("#7B4A28", "lit", False),
    "DarkWood": ("#4A2D1B", "lit", False),
    "CounterWood": ("#75462A", "lit", False),
    "CounterTop": ("#A8723F", "lit", False),
    "ShelfWood": ("#8E5B33", "lit", False),
    "Stone": ("#A39A8C", "lit", False),
    "Brass": ("#E0B040", "lit", False),
    "Sky": ("#9FD4F5", "unlit", False),
    "LampGlow": ("#FFE8A0", "unlit", False),
    "Iron": ("#34343C", "lit", False),
    "Brew": ("#58E06C", "unlit", False),
    "Shine": ("#FFF6A0A0", "unlit", True),
    "Halo": ("#FFF2905A", "unlit", True),
    "Glass": ("#CFE9FF59", "lit", True),
    "Cork": ("#B0804E", "lit", False),
    "Steel": ("#A9B2BC", "lit", False),
    "DarkSteel": ("#5B636E", "lit", False),
    "Visor": ("#15161A", "unlit", False),
    "Plume": ("#D8262A", "lit", False),
    "TabardBlue": ("#2E5FB8", "lit", False),
    "TabardGreen": ("#2F8A45", "lit", False),
    "Gold": ("#F0C23A", "lit", False),
    "Leather": ("#5E3B22", "lit", False),
    "Robe": ("#4B2A66", "lit", False),
    "RobeTrim": ("#C9A227", "lit", False),
    "GoblinSkin": ("#93B04A", "lit", False),
    "EyeWhite": ("#FFFFFF", "unlit", False),
    "Pupil": ("#101010", "unlit", False),
    "FrogSkin": ("#4FBF3A", "lit", False),
    "FrogBelly": ("#C9E68A", "lit", False),
}

FLASK_SIZES = (2, 3, 4)

# Each flask's liquid keeps its own colour.
LIQUIDS = {"PinkPotion": "#F05AA8", "VioletPotion": "#9B5CF0", "AmberPotion": "#F0A030", "TealPotion": "#30C8B8"}

# name: (title, icon shape, colour, indication colour)
MAGIC = {
    "Poison": ("Poison", "Poison", "#3FAE3A", "#A8E6A0"),
    "Fire": ("Fire", "Fire", "#E8551C", "#F7B48F"),
    "Frog": ("Frog", "Frog", "#159C8C", "#8EDCD2"),
    "Lightness": ("Lightness", "Lightness", "#4A86E8", "#B5CEF5"),
    "Glow": ("Glow", "Glow", "#D9A400", "#F3DD8A"),
}

UI_PICTURES = {
    "Rounded": (pictures.ROUNDED, 128),
    "ButtonShape": (pictures.wide_rounded(3.44, 0.45), (344, 100)),
    "BannerShape": (pictures.wide_rounded(5.3, 0.4), (424, 80)),
    "CardShape": (pictures.wide_rounded(1.18, 0.12), (236, 200)),
    "Bubble": (pictures.wide_rounded(2.88, 0.22, tail=(0.12, 0.2, 0.08)), (360, 125)),
    "Round": (pictures.ROUND, 64),
    "ArrowDown": (pictures.ARROW_DOWN, 48),
    "ArrowUp": (pictures.ARROW_UP, 48),
    "PauseIcon": (pictures.PAUSE, 48),
    "Hand": (pictures.HAND, 64),
    "FlaskSymbol": (pictures.FLASK_SYMBOL, 64),
    "Question": (pictures.QUESTION, 64),
    "No": (pictures.NO, 64),
    "Slot": (pictures.SLOT, 64),
    "Star": (pictures.STAR, 64),
    "Smile": (pictures.SMILE, 96),
    "Frown": (pictures.FROWN, 96),
}

# Each order wants one magic type and pays ORDER_COINS for it; a typed order says the type in
# words, an order of symbols shows its icon. An order that also names a type to avoid (the
# potion must hold none of it) takes a careful mix and pays AVOID_COINS.
ORDER_COINS = 10
AVOID_COINS = 15


def wanting(kind, wants, ask=None, avoid=None):
    order = {"type": kind, "wants": asset(wants), "coins": AVOID_COINS if avoid else ORDER_COINS}
    if avoid:
        order["avoid"] = asset(avoid)
    if ask:
        order["ask"] = ask
    return order


ORDERS = {
    "RivalOrder": wanting("OrderDataText", "Poison", "My rival is coming to dinner.\nSomething... unpleasant. Poison, please."),
    "FireOrder": wanting("OrderDataText", "Fire", "Fire! Make it HOT.\nAnd be quick about it!"),
    "FrogOrder": wanting("OrderDataSymbols", "Frog"),
    "PoisonRunes": wanting("OrderDataSymbols", "Poison"),
    "FeatherOrder": wanting("OrderDataText", "Lightness", "My cart is stuck in the mud.\nSomething to make it light, please."),
    "GlowRunes": wanting("OrderDataSymbols", "Glow"),
    "LanternOrder": wanting("OrderDataText", "Glow", "The lamps at the inn went out.\nI need something that glows."),
    "ForgeOrder": wanting("OrderDataText", "Fire", "Fire for my forge, and no Poison!\nI breathe those fumes all day.",
                          avoid="Poison"),
    "CleanFrogRunes": wanting("OrderDataSymbols", "Frog", avoid="Poison"),
    "HayloftOrder": wanting("OrderDataText", "Glow", "A light for the hayloft. It must glow,\nand no Fire in it, mind!",
                            avoid="Fire"),
    "FloatOrder": wanting("OrderDataText", "Lightness", "Make me float, but no Frog!\nI won't kiss anyone to turn back.",
                          avoid="Frog"),
    "QuietPoisonRunes": wanting("OrderDataSymbols", "Poison", avoid="Fire"),
}


def hex_to_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (1.0,)


def texture(name, file):
    return {"type": "Texture2D", "name": name, "file": file}


def sprite(name, texture_name):
    return {"type": "Sprite", "name": name, "texture": asset(texture_name)}


def write_pictures(content):
    """Writes the PNG files and gives the texture assets that read them and the sprites that
    show them; a sprite without a rectangle takes its texture's size."""
    folder = os.path.join(content, "assets", "pictures")
    os.makedirs(folder, exist_ok=True)
    made, sprites = [], []

    def picture(name, shade, size, with_sprite=True):
        file = "assets/pictures/" + name + ".png"
        width, height = size if isinstance(size, tuple) else (size, size)
        pictures.write_png(os.path.join(content, file), width, height, shade)
        made.append(texture(name + "Texture", file))
        if with_sprite:
            sprites.append(sprite(name, name + "Texture"))

    for name, (_, shape, colour, _) in MAGIC.items():
        badge = hex_to_rgb(colour)
        picture(name + "Icon", pictures.icon(pictures.ICONS[shape], badge), 64)
        picture(name + "Label", pictures.label(pictures.ICONS[shape], badge), 64, with_sprite=False)
    picture("BlankLabel", pictures.size_label(0), 8, with_sprite=False)
    for size in FLASK_SIZES:
        picture("EmptyLabel" + str(size), pictures.size_label(size), 64, with_sprite=False)
    for name, (shade, size) in UI_PICTURES.items():
        picture(name, shade, size)
    wall = [hex_to_rgb(MATERIALS[name][0]) for name in ("Plaster", "Wainscot", "DarkWood")]
    picture("Backdrop", pictures.backdrop(*wall), (384, 216), with_sprite=False)
    return made, sprites


def meshes():
    return [{"type": "Mesh", "name": name, "primitive": primitive} for name, primitive in MESHES.items()]


def materials():
    made = []
    # Each herb shows its magic in that magic's colour; a plain accent where it has no second.
    for name, (_, _, colour, _) in MAGIC.items():
        made.append({"type": "Material", "name": name + "Herb", "shader": "lit", "color": colour})
    made.append({"type": "Material", "name": "HerbStalk", "shader": "lit", "color": "#6B4A2B"})
    for name, (colour, shader, transparent) in MATERIALS.items():
        entry = {"type": "Material", "name": name, "shader": shader, "color": colour}
        if transparent:
            entry["transparent"] = True
        made.append(entry)
    # Paper for the world label's picture, and for each size of flask until it is filled.
    for name, picture in [("Paper", "BlankLabel")] + [("Paper" + str(n), "EmptyLabel" + str(n)) for n in FLASK_SIZES]:
        made.append({"type": "Material", "name": name, "shader": "label",
                     "textures": [{"name": "_MainTex", "texture": asset(picture + "Texture")}]})
    for name, colour in LIQUIDS.items():
        made.append({"type": "Material", "name": name, "shader": "liquid", "color": colour,
                     "floats": [{"name": "_Fullness", "value": 1}]})
    return made


def magic_types():
    return [{"type": "MagicType", "name": name, "title": title, "icon": asset(name + "Icon"),
             "label": asset(name + "LabelTexture"), "color": colour, "colorIndication": indication}
            for name, (title, _, colour, indication) in MAGIC.items()]


def orders():
    return [{"name": name, **fields} for name, fields in ORDERS.items()]


def shared_animation():
    """The animators every level shares: cauldron, flask holder, label fold, pointing hand."""
    return [
        clip("CauldronStill", [track("Splash", "Active", [(0, False)]),
                               track("Surface", "LocalScale", [(0, (0.84, 0.02, 0.84))])]),
        clip("CauldronSplash", [
            track("Splash", "Active", [(0, True), (0.9, False)]),
            track("Surface", "LocalScale", [(0, (0.84, 0.02, 0.84)), (0.15, (0.9, 0.12, 0.9)),
                                            (0.45, (0.84, 0.02, 0.84))], smooth=True)]),
        triggered_controller("CauldronAnimator", [("Still", "CauldronStill", None),
                                                  ("Splashing", "CauldronSplash", "Splash")],
                             back_to="Still"),
        *holder_animation(),
        clip("LabelOpen", [track("", "LocalScale", [(0, (1, 1, 1))]), track("", "LocalPosition", [(0, LABEL_POSITION)])]),
        clip("LabelFold", [track("", "LocalScale", [(0, (1, 1, 1)), (0.7, (0.12, 0.12, 0.12))],
                                 smooth=True),
                           track("", "LocalPosition", [(0, LABEL_POSITION), (0.7, PRESENTED)], smooth=True)]),
        triggered_controller("Fold", [("Open", "LabelOpen", None), ("OnFlask", "LabelFold", "LabelOn")]),
        clip("HandUp", [track("Picture", "LocalScale", [(0, (1, 1, 1))])]),
        clip("HandDown", [track("Picture", "LocalScale", [(0, (1, 1, 1)), (0.1, (0.85, 0.85, 0.85))])]),
        {"type": "AnimatorController", "name": "HandAnimator",
         "parameters": [{"name": "Pressed", "type": "Bool"}],
         "states": [{"name": "Up", "clip": asset("HandUp")}, {"name": "Down", "clip": asset("HandDown")}],
         "transitions": [
             {"from": "Up", "to": "Down", "conditions": [{"parameter": "Pressed", "mode": "True"}]},
             {"from": "Down", "to": "Up", "conditions": [{"parameter": "Pressed", "mode": "False"}]}]},
    ]


# Where the world label hangs over the cauldron, and where the holder presents a filled flask.
LABEL_POSITION = (-0.85, 2.3, 3.0)
LABEL_UNITS = 0.003  # metres a label unit: its row names read at 11 points on a phone 360 points wide
PRESENTED = (-0.85, 2.3, 2.0)
HOLDER_REST = (0.1, 2.1, 2.3)
BESIDE_CAULDRON = (-0.05, 1.9, 2.3)
ABOVE_CAULDRON = (-0.6, 2.35, 2.5)
IN_CAULDRON = (-0.85, 2.05, 2.6)


def holder_animation():
    def hat(name, keys, turn=None):
        tracks = [track("Hat", "LocalPosition", keys, smooth=True)]
        tracks.append(track("Hat", "LocalRotation", turn or [(0, (0, 0, 0))], smooth=True))
        return clip(name, tracks)

    return [
        hat("HolderRest", [(0, HOLDER_REST)]),
        hat("HolderMove", [(0, HOLDER_REST), (0.6, BESIDE_CAULDRON)]),
        hat("HolderFill", [(0, BESIDE_CAULDRON), (0.4, ABOVE_CAULDRON), (0.8, IN_CAULDRON)],
            [(0, (0, 0, 0)), (0.4, (0, 0, 40)), (0.8, (0, 0, 0))]),
        hat("HolderPresent", [(0, IN_CAULDRON), (0.6, PRESENTED)]),
        hat("HolderLabeled", [(0, PRESENTED)]),
        triggered_controller("Holder", [("Start", "HolderRest", None), ("AtIdle", "HolderRest", "Idle"),
                                        ("AtMove", "HolderMove", "Move"), ("AtFill", "HolderFill", "Fill"),
                                        ("AtFilled", "HolderPresent", "Filled"),
                                        ("AtLabeled", "HolderLabeled", "Labeled")]),
    ]
