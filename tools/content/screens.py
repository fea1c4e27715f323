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
UI_LAYER = 5  # the canvas's layer, which coin particles hit


def image(name, rect_, colour="#FFFFFF", picture=None, children=(), active=None, **fields):
    image_fields = {"color": colour, "raycastTarget": False, **fields}
    if picture:
        image_fields["sprite"] = asset(picture)
    return obj(name, [rect_, comp("Image", **image_fields)], children, active=active)


def text(name, rect_, words, size, colour=DARK, alignment="Center", extra=()):
    return obj(name, [rect_, comp("TextField", text=words, fontSize=size, color=colour, alignment=alignment,
                                  raycastTarget=False), *extra])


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
        text("Title", rect((0, 1), pos=(320, -80), size=(560, 100)), "Potion Shop", 60, "#FFE8B0", "Left"),
        pause_button("IngamePanel"),
    ])


def customer_overlay():
    return screen("CustomerOverlay", {"takeOrderBtn": at("CustomerOverlay/TakeOrder")}, [
        button("CustomerOverlay/TakeOrder", bottom(230, (620, 180)), GREEN, "Take order"),
    ])


def order_bubble(children):
    return [image("Bubble", rect(pos=(0, 0), size=(980, 340)), CREAM, "Bubble"), *children]


def order_overlay():
    ask = "OrderOverlay/Text/Ask"
    return screen("OrderOverlay", {"symbols": at("OrderOverlay/Symbols"), "text": at("OrderOverlay/Text")}, [
        obj("Symbols", [top(-355, (980, 340)), comp("OrderOverlaySymbols", wanted=at("OrderOverlay/Symbols/Wanted"))],
            order_bubble([
            image("Flask", rect(pos=(-250, 35), size=(200, 200)), picture="FlaskSymbol"),
            text("Of", rect(pos=(-85, 35), size=(120, 120)), "+", 110),
            image("Wanted", rect(pos=(80, 35), size=(180, 180)), picture="FrogIcon"),
            image("Question", rect(pos=(290, 35), size=(160, 160)), picture="Question"),
        ])),
        obj("Text", [top(-355, (980, 340)),
                     comp("OrderOverlayText", askText=at(ask), typewriter=at(ask),
                          arrowDown=at("OrderOverlay/Text/Down"), arrowUp=at("OrderOverlay/Text/Up"))],
            order_bubble([
                text("Ask", rect(pos=(0, 35), size=(900, 220)), "", 50,
                     extra=[comp("TypewriterEffect", textField=at(ask), charactersPerSecond=45)]),
                image("Down", rect(pos=(400, -120), size=(80, 80)), ORANGE, "ArrowDown"),
                image("Up", rect(pos=(400, -120), size=(80, 80)), ORANGE, "ArrowUp"),
            ])),
    ])


def pick_flask_overlay():
    return screen("PickFlaskOverlay", children=[
        banner("Hint", bottom(200, (960, 180)), "Tap a flask.\nIts size is how many ingredients go in."),
        pause_button("PickFlaskOverlay"),
    ])


def mix_potion_overlay():
    return screen("MixPotionOverlay", {"mixButton": at("MixPotionOverlay/Mix")}, [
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
                            "dayOverWords": at("GameOverPanel/Safe/DayOver")}, [
        image("Card", rect(pos=(0, 120), size=(900, 760)), CREAM, "CardShape"),
        image("Star", rect(pos=(0, 380), size=(220, 220)), picture="Star"),
        text("Title", rect(pos=(0, 200), size=(840, 120)), "Shop closed!", 92),
        text("Words", words, "Not enough coins today:\nbrew what they ask for.", 48),
        text("OutOfIngredients", words, "The ingredients ran out:\nkeep them on the counter.", 48),
        text("DayOver", words, "The day is over:\nevery customer was served.", 48),
        button("GameOverPanel/Safe/Retry", rect(pos=(0, -140), size=(620, 180)), GREEN, "Play again"),
    ])


def game_done_panel():
    return backdrop_screen("GameDonePanel", image("Dim", FULL, "#1A0F08B8"),
                           {"nextButton": at("GameDonePanel/Safe/Next")}, [
        image("Card", rect(pos=(0, 120), size=(900, 760)), CREAM, "CardShape"),
        image("Star", rect(pos=(0, 380), size=(220, 220)), GOLD, "Star"),
        text("Title", rect(pos=(0, 200), size=(840, 120)), "Well brewed!", 92),
        text("Words", rect(pos=(0, 60), size=(840, 140)), "The customers paid up.\nOn to the next day.", 48),
        button("GameDonePanel/Safe/Next", rect(pos=(0, -140), size=(620, 180)), GREEN, "Next day"),
    ])


# The coin counter sits in the top bar, between the title and the pause button; its middle
# is its position, where the coins of a burst are drawn to.
COUNTER = "CurrencyCounterOverlay/Counter"


def currency_counter_overlay():
    return screen("CurrencyCounterOverlay", {"counter": at(COUNTER)}, [
        obj("Counter", [rect((1, 1), pos=(-330, -80), size=(240, 110)), comp("BoxCollider"), comp("RectCollider"),
                        comp("CurrencyCounter", text=at(COUNTER + "/Amount"), collider=at(COUNTER),
                             currencyExplosionFab=template("CoinBurst"))], [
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


def pause_panel():
    card = "PausePanel/Safe/Card/"
    return backdrop_screen("PausePanel", obj("Backdrop", [FULL, comp("Image", color="#1A0F08C8")]),
                           {"resumeButton": at(card + "Resume"), "soundToggle": at(card + "Sound"),
                            "vibrationToggle": at(card + "Vibration"), "musicSlider": at(card + "Music"),
                            "effectsSlider": at(card + "Effects")}, [
        # 1300 units tall: inside the safe area of the squattest screen (1440 units on 3:4).
        image("Card", rect(pos=(0, 0), size=(860, 1300)), CREAM, "CardShape", [
            text("Title", rect((0.5, 1), pos=(0, -100), size=(760, 130)), "Paused", 96),
            button("PausePanel/Safe/Card/Resume", rect(pos=(0, 350), size=(640, 150)), GREEN, "Resume"),
            toggle("Sound", 175, "Sound"),
            toggle("Vibration", 0, "Vibration"),
            *slider("Music", -230, "Music"),
            *slider("Effects", -470, "Effects"),
        ]),
    ])


def hand_overlay():
    return screen("HandOverlay", {"hand": at("HandOverlay/Hand")}, [
        obj("Hand", [rect(size=(150, 150), pivot=(0.45, 0.95)),
                     comp("AnimationController", controller=asset("HandAnimator"))],
            [image("Picture", rect((0, 0), (1, 1), size=(0, 0)), picture="Hand")]),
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
    "PausePanel": pause_panel,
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
