#!/usr/bin/env python3
"""Writes the shop's content: pictures, assets, templates and scenes under content/, and the
browser page's icons under web/.

Run it from anywhere after changing anything in this folder; the files it writes are
committed, so the game needs nothing but them:  python3 tools/content/make_content.py
"""

import json
import os

import assets
import customers
import days
import pictures
import screens
import shop
import texts
from tree import asset, comp, obj, template

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")

# The page's icons for a phone's home screen, as its web manifest names them.
APP_ICONS = {
    "icon-192.png": (pictures.APP_ICON, 192),
    "icon-512.png": (pictures.APP_ICON, 512),
    "icon-maskable-512.png": (pictures.MASKABLE_APP_ICON, 512),
}

# (name, position, Euler degrees): each frames one step on a portrait screen, yet every one keeps
# the customer at the counter, the cauldron, the fullest row of flasks and the fullest shelf in
# view on any portrait shape. The field of view keeps its width on every shape, so they stand
# back far enough for the shop's width and look in from the shelf's side, which brings the herbs
# near.
CAMERAS = [
    ("CustomerCam", (-1.0, 3.3, -1.9), (23, 12, 0)),
    ("PickFlaskCam", (-1.0, 4.3, -1.6), (44, 15, 0)),
    ("MixPotionCam", (-0.8, 5.3, -0.65), (41, 15, 0)),
    ("DrinkCam", (-1.1, 3.0, -2.1), (17, 11, 0)),
]


# The player-facing texts of every file written so far, for the string tables.
PLAYER_TEXTS = []


def write(relative, data):
    texts.collect(data, PLAYER_TEXTS)
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def write_strings():
    """One table per language, last, once every text has been written."""
    for language, table in texts.tables(PLAYER_TEXTS).items():
        path = os.path.join(CONTENT, "strings", language + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            json.dump(table, out, ensure_ascii=False, indent=1)
            out.write("\n")


def write_assets(folder, entries):
    for entry in entries:
        write(os.path.join("assets", folder, entry["name"] + ".json"), entry)


def main_scene():
    cameras = [obj(name, [comp("VirtualCamera", lens={"fieldOfView": 60})], pos=pos, rot=rot)
               for name, pos, rot in CAMERAS]
    return {"objects": [
        obj("Main", [
            comp("GameModeController", gameModeList=[{"object": "Main/LevelMode"}]),
            comp("Main", variables=asset("Config")),
            comp("SaveGameManager"),
            comp("GameStateValueListener", value=asset("GameState"),
                 onValueChanged=[{"target": "Main/LevelMode", "call": "LevelMode.GameStateChangedHandler"}]),
        ], [obj("LevelMode", [comp("LevelMode", levelGenerator=asset("Levels"), gameState=asset("GameState"))],
                [obj("Cameras", [comp("CameraSystem")], cameras)])]),
        obj("Camera", [comp("Camera", fieldOfView=60, nearClipPlane=0.1, farClipPlane=60),
                       comp("CameraBlender", defaultBlend={"style": "EaseInOut", "time": 0.8}),
                       comp("ScreenBackdrop", picture=asset("BackdropTexture"))],
            pos=CAMERAS[0][1], rot=CAMERAS[0][2]),
        obj("Ui", [comp("Canvas", planeDistance=1), comp("UiManager", uiElements=asset("ShopScreens")),
                   comp("PauseController", gameState=asset("GameState"))], layer=5),
        obj("Music", [comp("MusicTrack", clip=asset("ShopTuneSound"), volume=0.5, fadeSeconds=1.5)]),
        shop.room(),
    ]}


def main():
    textures, sprites = assets.write_pictures(CONTENT)
    write_assets("pictures", textures)
    write_assets("sprites", sprites)
    write_assets("meshes", assets.meshes())
    write_assets("materials", assets.materials())
    write_assets("magic", assets.magic_types())
    write_assets("orders", assets.orders())
    write_assets("animation", assets.shared_animation() + customers.animation())
    write_assets("settings", [
        {"type": "Variables", "name": "Config",
         "gameplay": {"pickFlaskInput": template("PickFlask"), "mixingInput": template("Mixing")},
         "label": {"fillSpeed": 1.2}},
        {"type": "LevelGenerator", "name": "Levels", "levels": [template(name) for name in days.DAYS]},
        {"type": "UiElementsCollection", "name": "ShopScreens",
         "panels": [template(name) for name in screens.SCREENS] + [template("DayMapPanel")]},
        screens.day_words(),
    ])
    write("templates/input/PickFlask.json", obj("PickFlask", [
        comp("PickFlaskInput"), comp("TouchSelector", layerMask=[shop.FLASK_LAYER])]))
    write("templates/input/Mixing.json", obj("Mixing", [
        comp("MixingInput"),
        comp("TouchSelector", layerMask=[shop.INGREDIENT_LAYER], drag=True, dragPlane="Horizontal")]))
    for name, build in screens.SCREENS.items():
        write("templates/screens/" + name + ".json", build())
    write("templates/screens/DayMapPanel.json", screens.day_map_panel(len(days.DAYS)))
    for name, day in days.DAYS.items():
        write("templates/levels/" + name + ".json", shop.level(name, *day))
    write("templates/effects/CoinBurst.json", screens.coin_burst())
    write("scenes/Loading.json", screens.loading_scene())
    write("scenes/Main.json", main_scene())
    write_strings()
    for name, (shade, size) in APP_ICONS.items():
        pictures.write_png(os.path.join(WEB, name), size, size, shade)


if __name__ == "__main__":
    main()
