"""The screens: the loading bar, the in-game panel and every overlay the level flow shows.

The UI canvas is 1080 units wide whatever the screen (two units a point on a 540-point-wide
screen) and as tall as the screen's shape makes it: 1440 on 3:4, 1920 on 9:16, 2520 on 9:21.
So everything hangs from the top or stands on the bottom edge, never from a fixed height, and
every button is at least 120 units (60 points) across.
"""

from tree import FULL, asset, at, call, comp, obj, rect, sound, template

DARK = "#2A1A10"
CREAM = "#F6E8C8"
GREEN = "#3FA63A"
ORANGE = "#E8651C"
GOLD = "#F2C230"
ORANGE_DARK = "#9A3A0C"  # words on CREAM: 6:1
# Buttons whose white words stand out at 5:1 or more.
GREEN_DEEP = "#2E7D2A"
ORANGE_DEEP = "#B5480E"
BLUE_DEEP = "#3D6A91"
UI_LAYER = 5  # the canvas's layer, which coin particles hit


# How a day, its goal, its coins and its customers are put in words, one asset for every
# screen that tells them; each wording is a format of the string tables.
DAY_WORDS = asset("DayWords")


def day_words():
    return {"type": "DayWords", "name": "DayWords",
            "dayTitle": "Day {0}", "namedDayTitle": "Day {0}: {1}",
            "playDay": "Play Day {0}", "playNamedDay": "Play Day {0}: {1}",
            "coins": "{0} coins", "coinsAgainstGoal": "{0} / {1} coins",
            "goal": "Goal: {0} coins", "noGoal": "No coin goal",
            "customersToServe": "{0} customers to serve", "customersLeft": "{0} customers left"}


def image(name, rect_, colour="#FFFFFF", picture=None, children=(), active=None, extra=(), **fields):
    image_fields = {"color": colour, "raycastTarget": False, **fields}
    if picture:
        image_fields["sprite"] = asset(picture)
    return obj(name, [rect_, comp("Image", **image_fields), *extra], children, active=active)


def text(name, rect_, words, size, colour=DARK, alignment="Center", extra=(), active=None):
    return obj(name, [rect_, comp("TextField", text=words, fontSize=size, color=colour, alignment=alignment,
                                  raycastTarget=False), *extra], active=active)


def button(path, rect_, colour, words, on_click=(), active=None):
    """A button at `path` (from its screen's root) that taps when clicked."""
    name = path.rsplit("/", 1)[-1]
    return obj(name, [rect_, comp("Image", sprite=asset("ButtonShape"), color=colour),
                      comp("Button", onClick=[call(path, "SoundPlayer.PlayOneShot"), *on_click]),
                      sound("ButtonTapSound", oneShotsOutlive=True)],
               [text("Label", rect((0, 0), (1, 1), size=(0, 0)), words, 64, "#FFFFFF")], active=active)


def screen(kind, fields=None, children=()):
    """A screen whose root lies over the screen's safe area, clear of notches and home bars."""
    return obj(kind, [FULL, comp(kind, **(fields or {})), comp("SafeAreaFitter")], children)


def backdrop_screen(kind, backdrop, fields=None, children=()):
    """A screen that dims the whole screen and keeps what it shows inside the safe area."""
    return obj(kind, [FULL, comp(kind, **(fields or {}))],
               [backdrop, obj("Safe", [FULL, comp("SafeAreaFitter")], children)])


def pause_button(screen_name):
    """The top-right round button that opens the pause panel, on every screen shown in play."""
    path = screen_name + "/PauseButton"
    return obj("PauseButton", [rect((1, 1), pos=(-100, -80), size=(150, 150)),
                               comp("Image", sprite=asset("Round"), color=CREAM),
                               comp("Button", onClick=[call(path, "SoundPlayer.PlayOneShot")]),
                               comp("PauseButton"), sound("ButtonTapSound", oneShotsOutlive=True)],
               [image("Icon", rect(size=(90, 90)), DARK, "PauseIcon")])


def bottom(y, size):
    return rect((0.5, 0), pos=(0, y), size=size)


def top(y, size):
    return rect((0.5, 1), pos=(0, y), size=size)


def banner(name, rect_, words):
    return image(name, rect_, "#2A1A10C8", "BannerShape", [text("Text", rect((0, 0), (1, 1), size=(-40, 0)),
                                                             words, 44, "#FFF4DC")])


def ingame_panel():
    return screen("IngamePanel", children=[
        image("TopBar", rect((0, 1), (1, 1), pos=(0, -80), size=(0, 160)), "#2A1A10D0"),
        pause_button("IngamePanel"),
    ])


def customer_overlay():
    return screen("CustomerOverlay", {"takeOrderBtn": at("CustomerOverlay/TakeOrder")}, [
        button("CustomerOverlay/TakeOrder", bottom(230, (620, 180)), GREEN, "Take order"),
    ])


def order_bubble(children):
    return [image("Bubble", rect(pos=(0, 0), size=(980, 340)), CREAM, "Bubble"), *children]


def tag(name, words):
    """A small plate in the order bubble's corner that says what the order is for now."""
    return image(name, rect(pos=(220, -125), size=(500, 70)), DARK, "ButtonShape",
                 [text("Words", rect((0, 0), (1, 1), size=(-20, 0)), words, 40, CREAM)])


def order_copy(screen_name, rect_, type_names=False):
    """The screen's own copy of the order, on a dark plate: the words of a typed order, the icon
    of an order in pictures; or, as a badge, the wanted type's icon and name."""
    me = screen_name + "/Order"
    words_rect = rect((0, 0), (1, 1), pos=(60, 0), size=(-160, 0)) if type_names else rect((0, 0), (1, 1), size=(-40, 0))
    icon_rect = rect((0, 0.5), pos=(70, 0), size=(96, 96)) if type_names else rect(size=(120, 120))
    return image("Order", rect_, "#2A1A10E6", "BannerShape", [
        text("Words", words_rect, "", 52 if type_names else 40, CREAM, "Left" if type_names else "Center"),
        image("Icon", icon_rect),
    ], extra=[comp("OrderCopy", words=at(me + "/Words"), icon=at(me + "/Icon"), typeNames=type_names)])


def avoided_symbol():
    """A type an order of symbols avoids: its icon, struck through, right after the wanted one."""
    return [image("Avoided", rect(pos=(195, 35), size=(120, 120)), picture="FrogIcon", active=False,
                  children=[image("Strike", rect(size=(120, 120)), picture="No")])]


def order_overlay():
    ask = "OrderOverlay/Text/Ask"
    return screen("OrderOverlay", {"symbols": at("OrderOverlay/Symbols"), "text": at("OrderOverlay/Text")}, [
        obj("Symbols", [top(-355, (980, 340)), comp("OrderOverlaySymbols", wanted=at("OrderOverlay/Symbols/Wanted"),
                                                    avoided=at("OrderOverlay/Symbols/Avoided"))],
            order_bubble([
            image("Flask", rect(pos=(-310, 35), size=(200, 200)), picture="FlaskSymbol"),
            text("Of", rect(pos=(-150, 35), size=(120, 120)), "+", 110),
            image("Wanted", rect(pos=(20, 35), size=(180, 180)), picture="FrogIcon"),
            image("Question", rect(pos=(355, 35), size=(150, 150)), picture="Question"),
            *avoided_symbol(),
        ])),
        obj("Text", [top(-355, (980, 340)),
                     comp("OrderOverlayText", askText=at(ask), typewriter=at(ask),
                          arrowDown=at("OrderOverlay/Text/Down"), arrowUp=at("OrderOverlay/Text/Up"))],
            order_bubble([
                text("Ask", rect(pos=(0, 35), size=(900, 220)), "", 50,
                     extra=[comp("TypewriterEffect", textField=at(ask), charactersPerSecond=45)]),
                tag("Down", "Take the order below"),
                tag("Up", "Brew this!"),
            ])),
    ])


def pick_flask_overlay():
    return screen("PickFlaskOverlay", children=[
        order_copy("PickFlaskOverlay", top(-250, (1000, 150))),
        banner("Hint", bottom(200, (960, 180)), "Tap a flask.\nIts size is how many ingredients go in."),
        pause_button("PickFlaskOverlay"),
    ])


def mix_potion_overlay():
    return screen("MixPotionOverlay", {"mixButton": at("MixPotionOverlay/Mix"),
                                       "dragHint": at("MixPotionOverlay/Hint"),
                                       "orderCopy": at("MixPotionOverlay/Order")}, [
        # A badge at the right under the order's bubble, which is shown again: the day's meter
        # holds the top corner.
        order_copy("MixPotionOverlay", rect((1, 1), pos=(-280, -600), size=(440, 120)), type_names=True),
        banner("Hint", bottom(90, (960, 110)), "Drag ingredients into the cauldron"),
        button("MixPotionOverlay/Mix", bottom(300, (620, 180)), ORANGE, "Mix!",
               [call("MixPotionOverlay", "MixPotionOverlay.MixButtonClickedHandler")]),
        pause_button("MixPotionOverlay"),
    ])


def game_over_panel():
    """Says why the attempt ended: the level mode shows one of the three words."""
    words = rect(pos=(0, 60), size=(840, 140))
    return backdrop_screen("GameOverPanel", image("Dim", FULL, "#1A0F08B8"),
                           {"retryButton": at("GameOverPanel/Safe/Retry"),
                            "coinsShortWords": at("GameOverPanel/Safe/Words"),
                            "outOfIngredientsWords": at("GameOverPanel/Safe/OutOfIngredients"),
                            "dayOverWords": at("GameOverPanel/Safe/DayOver"),
                            "coinsText": at("GameOverPanel/Safe/Coins"), "dayWords": DAY_WORDS}, [
        image("Card", rect(pos=(0, 120), size=(900, 760)), CREAM, "CardShape"),
        image("Badge", rect(pos=(0, 380), size=(200, 200)), picture="FlaskSymbol"),
        text("Title", rect(pos=(0, 230), size=(840, 110)), "Shop closed!", 92),
        text("Coins", rect(pos=(0, 150), size=(840, 70)), "", 52, ORANGE_DARK),
        text("Words", words, "Not enough coins today:\nbrew what they ask for.", 48),
        text("OutOfIngredients", words, "The ingredients ran out:\nkeep them on the counter.", 48),
        text("DayOver", words, "The day is over:\nevery customer was served.", 48),
        button("GameOverPanel/Safe/Retry", rect(pos=(0, -140), size=(620, 180)), GREEN, "Play again"),
    ])


def game_done_panel():
    """Counts the stars won up one by one over their grey places; after the last day of the list
    it celebrates in words of its own."""
    safe = "GameDonePanel/Safe/"
    places = [(-220, 370, 150), (0, 400, 190), (220, 370, 150)]
    return backdrop_screen("GameDonePanel", image("Dim", FULL, "#1A0F08B8"),
                           {"nextButton": at(safe + "Next"), "coinsText": at(safe + "Coins"), "dayWords": DAY_WORDS,
                            "words": at(safe + "Words"), "celebrationWords": at(safe + "Celebration"),
                            "starIcons": [at(safe + "Star" + str(i)) for i in range(3)]}, [
        image("Card", rect(pos=(0, 120), size=(900, 760)), CREAM, "CardShape"),
        *[image("Place" + str(i), rect(pos=(x, y), size=(side, side)), "#5A4A3A50", "Star")
          for i, (x, y, side) in enumerate(places)],
        *[image("Star" + str(i), rect(pos=(x, y), size=(side, side)), picture="Star", active=False)
          for i, (x, y, side) in enumerate(places)],
        text("Title", rect(pos=(0, 230), size=(840, 110)), "Well brewed!", 92),
        text("Coins", rect(pos=(0, 150), size=(840, 70)), "", 52, ORANGE_DARK),
        text("Words", rect(pos=(0, 40), size=(840, 140)), "The customers paid up.\nOn to the next day.", 48),
        text("Celebration", rect(pos=(0, 40), size=(840, 140)),
             "Every day brewed: the whole town knows\nyour shop! The days begin again.", 44, active=False),
        button(safe + "Next", rect(pos=(0, -140), size=(620, 180)), GREEN, "Next day"),
    ])


def day_card_panel():
    """Before the first customer: the day, its goal and its customers. The whole screen is its
    start button, so a tap anywhere starts the day."""
    safe = "DayCardPanel/Safe/"
    return backdrop_screen("DayCardPanel", image("Dim", FULL, "#1A0F08A0"),
                           {"startButton": at(safe + "Start"), "title": at(safe + "Start/Card/Title"),
                            "goal": at(safe + "Start/Card/Goal"), "customers": at(safe + "Start/Card/Customers"),
                            "dayWords": DAY_WORDS}, [
        obj("Start", [FULL, comp("Image", color="#FFFFFF00"),
                      comp("Button", onClick=[call(safe + "Start", "SoundPlayer.PlayOneShot")]),
                      sound("ButtonTapSound", oneShotsOutlive=True)], [
            image("Card", rect(pos=(0, 60), size=(900, 640)), CREAM, "CardShape", [
                image("Badge", rect((0.5, 1), pos=(0, -130), size=(160, 160)), picture="FlaskSymbol"),
                text("Title", rect((0.5, 1), pos=(0, -290), size=(840, 120)), "", 76),
                text("Goal", rect((0.5, 1), pos=(0, -400), size=(840, 80)), "", 56, ORANGE_DARK),
                text("Customers", rect((0.5, 1), pos=(0, -480), size=(840, 70)), "", 48),
                text("Tap", rect((0.5, 0), pos=(0, 60), size=(840, 60)), "Tap to open the shop", 40, DARK),
            ]),
        ]),
    ])


def day_tile(path, x, y):
    """One day on the map: its number and three stars; a shutter covers a day not yet open."""
    tile = button(path, rect((0.5, 1), pos=(x, y), size=(MAP_TILE, MAP_TILE)), BLUE_DEEP, "")
    # The shutter lies under the number, so a locked day's number reads as well as an open one's.
    tile["children"] = [
        image("Shut", rect((0, 0), (1, 1), size=(0, 0)), "#2A1A10B0", "ButtonShape", active=False),
        text("Number", rect((0, 0.35), (1, 1), size=(0, 0)), "1", 60, "#FFFFFF"),
        *[image("Star" + str(i), rect((0.5, 0), pos=(-40 + 40 * i, 32), size=(36, 36)), picture="Star", active=False)
          for i in range(3)],
    ]
    tile["components"].append(comp("DayTile", button=at(path), number=at(path + "/Number"), lock=at(path + "/Shut"),
                                   stars=[at(path + "/Star" + str(i)) for i in range(3)]))
    return tile


# Six columns of 160-unit tiles a 172-unit step apart fill the canvas's width; five rows of them
# fit between the title and the button on the squattest screen (3:4).
MAP_COLUMNS = 6
MAP_TILE = 160
MAP_STEP = 172


def day_map_panel(days):
    """Every day of the list in rows of six, day 1 at the top left, and the button for the day
    reached at the bottom."""
    safe = "DayMapPanel/Safe/"
    tiles = [day_tile(safe + "Days/Day" + str(d), (d % MAP_COLUMNS - (MAP_COLUMNS - 1) / 2) * MAP_STEP,
                      -MAP_TILE / 2 - (d // MAP_COLUMNS) * MAP_STEP) for d in range(days)]
    return backdrop_screen("DayMapPanel", image("Backdrop", FULL, "#2A1A10"),
                           {"tiles": [at(safe + "Days/Day" + str(d)) for d in range(days)],
                            "nextDayButton": at(safe + "Next"), "nextDayLabel": at(safe + "Next/Label"),
                            "dayWords": DAY_WORDS}, [
        text("Title", top(-60, (1000, 100)), "The days of the shop", 70, "#FFE8B0"),
        # From 120 below the safe area's top to 210 above its bottom.
        obj("Days", [rect((0, 0), (1, 1), pos=(0, 45), size=(0, -330))], tiles),
        button(safe + "Next", bottom(100, (960, 160)), GREEN_DEEP, ""),
    ])


# The coin counter sits in the top bar, between the title and the pause button; its middle
# is its position, where the coins of a burst are drawn to.
COUNTER = "CurrencyCounterOverlay/Counter"


METER = "CurrencyCounterOverlay/Meter"
LIGHT = "#FFF4DC"  # on the dark backings: over 12:1 against DARK


def day_meter():
    """The coins against the day's goal and the customers left, at the left of the top bar, on a
    backing of its own so that it reads as well over the shop when the bar gives way."""
    return image("Meter", rect((0, 1), pos=(300, -80), size=(540, 140)), "#2A1A10F0", "BannerShape", [
        text("Coins", rect((0, 0.5), (1, 1), pos=(0, -4), size=(-60, -8)), "", 46, LIGHT, "Left"),
        image("Track", rect((0, 0.5), (1, 0.5), pos=(0, -12), size=(-60, 14)), "#5A3A24", "ButtonShape", [
            image("Fill", rect((0, 0), (1, 1), size=(0, 0)), GOLD, "ButtonShape", imageType="Filled",
                  fillMethod="Horizontal", fillAmount=0)]),
        text("Customers", rect((0, 0), (1, 0.5), pos=(0, -18), size=(-60, -20)), "", 40, LIGHT, "Left"),
    ], extra=[comp("DayMeter", dayWords=DAY_WORDS, coinsText=at(METER + "/Coins"), customersText=at(METER + "/Customers"),
                   bar=at(METER + "/Track/Fill"))])


def currency_counter_overlay():
    return screen("CurrencyCounterOverlay", {"counter": at(COUNTER), "dayMeter": at(METER)}, [
        day_meter(),
        obj("Counter", [rect((1, 1), pos=(-330, -80), size=(240, 110)), comp("BoxCollider"), comp("RectCollider"),
                        comp("CurrencyCounter", text=at(COUNTER + "/Amount"), collider=at(COUNTER),
                             currencyExplosionFab=template("CoinBurst"))], [
            # A dark plate: the count reads on the light wall of every camera.
            image("Plate", rect((0, 0), (1, 1), size=(0, 0)), "#2A1A10D0", "ButtonShape"),
            image("Coin", rect((0, 0.5), pos=(55, 0), size=(80, 80)), GOLD, "Round"),
            text("Amount", rect((0, 0), (1, 1), pos=(50, 0), size=(-110, 0)), "0", 60, "#FFE8B0", "Left"),
        ], layer=UI_LAYER),
    ])


def coin_burst():
    """Coins that spray from where a customer drank and fly to the counter, one a coin; the
    counter ticks the burst's sound as they arrive."""
    return obj("CoinBurst", [
        # Thrown up and out, falling a little as they turn to the counter: each coin arcs.
        comp("ParticleSystem", duration=0.6, looping=False, startLifetime=2.5, startSpeed=1.3, startSize=0.025,
             startColor=GOLD, maxParticles=10, rateOverTime=20, shape={"type": "Cone", "radius": 0, "angle": 60},
             randomSeed=5, gravityModifier=0.15, attractorSpeed=1.2, attractorStrength=6,
             collision={"enabled": True, "collidesWith": 1 << UI_LAYER}),
        comp("CurrencyExplosion", value=1, homing=True),
        sound("CoinTickSound", volume=0.6),
    ])


def toggle(name, y, words):
    label = "PausePanel/Safe/Card/" + name + "/Label"
    shown = button("PausePanel/Safe/Card/" + name, rect(pos=(0, y), size=(640, 150)), "#5E8FB8", words + ": on")
    shown["components"].append(comp("ToggleButton", label=at(label), onText=words + ": on",
                                     offText=words + ": off"))
    return shown


def slider(name, y, words):
    """A level slider: its caption above a track that fills to the knob. The whole 120-unit
    tall strip takes the pointer, so a thumb need not hit the thin track."""
    path = "PausePanel/Safe/Card/" + name
    return [
        text(name + "Caption", rect(pos=(0, y + 95), size=(640, 70)), words, 52, alignment="Left"),
        obj(name, [rect(pos=(0, y), size=(640, 120)), comp("Image", color="#FFFFFF00"),
                   comp("Slider", knob=at(path + "/Knob"), fill=at(path + "/Track/Fill"))], [
            image("Track", rect((0, 0.5), (1, 0.5), size=(0, 28)), "#5A3A24", "ButtonShape", [
                image("Fill", rect((0, 0), (1, 1), size=(0, 0)), ORANGE, "ButtonShape", imageType="Filled",
                      fillMethod="Horizontal", fillAmount=1)]),
            image("Knob", rect((1, 0.5), size=(100, 100)), "#5E8FB8", "Round"),
        ]),
    ]


def language_row(y):
    """The language in use, by its own name; a tap goes on to the next language."""
    path = "PausePanel/Safe/Card/Language"
    return [
        text("LanguageCaption", rect(pos=(-200, y), size=(240, 150)), "Language", 52, alignment="Left"),
        obj("Language", [rect(pos=(130, y), size=(380, 150)), comp("Image", sprite=asset("ButtonShape"), color="#5E8FB8"),
                         comp("Button", onClick=[call(path, "SoundPlayer.PlayOneShot")]),
                         comp("LanguageButton"), sound("ButtonTapSound", oneShotsOutlive=True)],
            [text("Label", rect((0, 0), (1, 1), size=(0, 0)), "English", 64, "#FFFFFF")]),
    ]


# The pause panel's rows from the top, each (height, builder of the row at its middle's height);
# a row more is one entry more, and the rows keep a gap of PAUSE_GAP between them.
PAUSE_GAP = 12


def pause_rows():
    card = "PausePanel/Safe/Card/"
    rows = [
        (150, lambda y: [button(card + "Resume", rect(pos=(0, y), size=(640, 150)), GREEN, "Resume")]),
        (150, lambda y: [button(card + "Replay", rect(pos=(-165, y), size=(310, 150)), ORANGE_DEEP, "Play again"),
                         button(card + "Map", rect(pos=(165, y), size=(310, 150)), BLUE_DEEP, "Map")]),
        (150, lambda y: [toggle("Sound", y, "Sound")]),
        (150, lambda y: [toggle("Vibration", y, "Vibration")]),
        (150, language_row),
        (190, lambda y: slider("Music", y - 35, "Music")),
        (190, lambda y: slider("Effects", y - 35, "Effects")),
    ]
    built, y = [], 520
    for height, row in rows:
        built += row(y - height / 2)
        y -= height + PAUSE_GAP
    return built


def pause_panel():
    card = "PausePanel/Safe/Card/"
    return backdrop_screen("PausePanel", obj("Backdrop", [FULL, comp("Image", color="#1A0F08C8")]),
                           {"resumeButton": at(card + "Resume"), "replayButton": at(card + "Replay"),
                            "mapButton": at(card + "Map"), "soundToggle": at(card + "Sound"),
                            "vibrationToggle": at(card + "Vibration"), "musicSlider": at(card + "Music"),
                            "effectsSlider": at(card + "Effects")}, [
        # 1400 units tall: inside the safe area of the squattest screen (1440 units on 3:4).
        image("Card", rect(pos=(0, 0), size=(860, 1400)), CREAM, "CardShape", [
            text("Title", rect((0.5, 1), pos=(0, -100), size=(760, 130)), "Paused", 96),
            *pause_rows(),
        ]),
    ])


def hand_overlay():
    return screen("HandOverlay", {"hand": at("HandOverlay/Hand")}, [
        obj("Hand", [rect(size=(150, 150), pivot=(0.45, 0.95)),
                     comp("AnimationController", controller=asset("HandAnimator"))],
            [image("Picture", rect((0, 0), (1, 1), size=(0, 0)), picture="Hand")]),
    ])


def guide():
    """The hand that shows the next move. Its root covers the whole canvas, not the safe area:
    the hand is placed at canvas points from the bottom-left corner, by its fingertip."""
    return obj("Guide", [FULL, comp("Guide", hand=at("Guide/Hand"), gameState=asset("GameState"))], [
        obj("Hand", [rect((0, 0), size=(150, 150), pivot=(0.45, 0.95))],
            [image("Picture", rect((0, 0), (1, 1), size=(0, 0)), picture="Hand")], active=False),
    ])


SCREENS = {
    "IngamePanel": ingame_panel,
    "CustomerOverlay": customer_overlay,
    "OrderOverlay": order_overlay,
    "PickFlaskOverlay": pick_flask_overlay,
    "MixPotionOverlay": mix_potion_overlay,
    "GameOverPanel": game_over_panel,
    "GameDonePanel": game_done_panel,
    "CurrencyCounterOverlay": currency_counter_overlay,
    "HandOverlay": hand_overlay,
    "Guide": guide,
    "PausePanel": pause_panel,
    "DayCardPanel": day_card_panel,
}


def loading_scene():
    return {"objects": [obj("Loader", [comp("Canvas"), comp("LoadScene", barFill=at("Loader/Bar/Fill"))], [
        image("Background", FULL, "#2A1A10"),
        image("Badge", rect(pos=(0, 260), size=(260, 260)), picture="FlaskSymbol"),
        text("Title", rect(pos=(0, 40), size=(1000, 140)), "Potion Shop", 110, "#FFE8B0"),
        image("Bar", rect(pos=(0, -160), size=(760, 56)), "#5A3A24", None, [
            image("Fill", rect((0, 0), (1, 1), size=(-16, -16)), ORANGE, imageType="Filled",
                  fillMethod="Horizontal", fillAmount=0)]),
        text("Caption", rect(pos=(0, -260), size=(900, 80)), "Warming up the cauldron...", 44, "#E8D5B0"),
    ])]}
