"""The shop's objects: the room, the counter with its cauldron, flasks, ingredients, customers.

Distances are metres. The player stands behind the counter at z = 0 looking along +z, towards
the door in the back wall; a customer comes from the door to the far side of the counter and
faces the player.
"""

from assets import HOLDER_REST, LABEL_POSITION, LABEL_UNITS
from tree import asset, at, call, comp, obj, rect, sound

FLASK_LAYER = 9
INGREDIENT_LAYER = 10
DEBRIS_LAYER = 11
FLOOR_LAYER = 12
CAULDRON_LAYER = 16

COUNTER_TOP = 1.2
CUSTOMER_SPOT = (0.35, 0, 4.1)
DOOR = (0, 0, 11.4)
# The cauldron's origin is where a herb is aimed. The pointer drags a herb level at the height
# it was picked up from (the herb itself rides higher), so the origin is at the shelves' height,
# just above the rim: a herb dragged to where the origin is seen ends up right above the pot.
CAULDRON = (-0.85, 1.55, 2.6)
RIM = -0.13  # the rim's height below it


def part(name, mesh, material, pos, scale, rot=None, children=()):
    renderer = comp("MeshRenderer", mesh=asset(mesh), sharedMaterial=asset(material))
    return obj(name, [renderer], children, pos=pos, rot=rot, scale=scale)


def block(name, material, pos, size, collider=False, layer=None):
    """A box; with a collider things that fall land on it (those its layer collides with)."""
    if not collider:
        return part(name, "Cube", material, pos, size)
    return obj(name, [comp("BoxCollider", size=list(size))], [part("Mesh", "Cube", material, (0, 0, 0), size)],
               pos=pos, layer=layer)


# The room: the same in every level, so it lives in the main scene.

def room():
    window = lambda name, x: obj(name, children=[
        block("Frame", "DarkWood", (0, 0, 0.02), (1.3, 1.4, 0.06)),
        block("Sky", "Sky", (0, 0, -0.02), (1.1, 1.2, 0.04)),
        block("Bar", "DarkWood", (0, 0, -0.05), (0.06, 1.2, 0.03)),
        block("Sill", "DarkWood", (0, -0.72, -0.1), (1.4, 0.08, 0.2))], pos=(x, 2.6, 11.96))
    # The floor holds up what falls from the customers, but a herb that leaves the counter
    # (off its edge, or on through the cauldron) falls on out of the shop and is gone.
    apart = comp("IgnoredLayerCollision", layer1=INGREDIENT_LAYER, layer2=FLOOR_LAYER)
    return obj("Shop", [apart], children=[
        block("Floor", "Floorboards", (0, -0.1, 5), (9, 0.2, 16), collider=True, layer=FLOOR_LAYER),
        block("BackWall", "Plaster", (0, 3, 12.15), (9, 6, 0.3)),
        block("LeftWall", "Plaster", (-4.65, 3, 5), (0.3, 6, 16)),
        block("RightWall", "Plaster", (4.65, 3, 5), (0.3, 6, 16)),
        block("BackPanel", "Wainscot", (0, 0.6, 11.98), (9, 1.2, 0.05)),
        block("LeftPanel", "Wainscot", (-4.48, 0.6, 5), (0.05, 1.2, 16)),
        block("RightPanel", "Wainscot", (4.48, 0.6, 5), (0.05, 1.2, 16)),
        block("Beam", "DarkWood", (0, 5.2, 8), (9, 0.3, 0.3)),
        # A tall phone's view reaches up past the walls' tops.
        block("Ceiling", "Plaster", (0, 6.1, 5), (9.6, 0.2, 16.6)),
        obj("Door", children=[
            block("Frame", "DarkWood", (0, 1.45, 0.1), (1.9, 2.9, 0.3)),
            block("Panel", "DoorWood", (0, 1.3, -0.1), (1.5, 2.6, 0.1)),
            block("PlankLine", "DarkWood", (0, 1.3, -0.16), (0.04, 2.6, 0.02)),
            part("Knob", "Sphere", "Brass", (0.55, 1.25, -0.2), 0.13),
            part("Lamp", "Sphere", "LampGlow", (0, 3.25, -0.25), 0.3),
            block("LampHook", "DarkWood", (0, 3.5, -0.12), (0.08, 0.3, 0.2))], pos=(0, 0, 11.9)),
        window("LeftWindow", -2.7),
        window("RightWindow", 2.7),
        block("Path", "Stone", (0, 0.015, 7.6), (1.5, 0.03, 7.6)),
        *[block("Flagstone" + str(i), "Wainscot", (0, 0.02, 4.6 + 1.1 * i), (1.5, 0.03, 0.06)) for i in range(7)],
        obj("Counter", children=[
            block("Body", "CounterWood", (0, 0.55, 2.4), (5.2, 1.1, 2.0)),
            block("Top", "CounterTop", (0, 1.15, 2.4), (5.5, 0.1, 2.2)),
            # What falls on the top lands on it, but what falls into the cauldron goes on
            # through the hole it sits in, out of sight inside the counter.
            obj("TopLeft", [comp("BoxCollider", size=[1.3, 0.1, 2.2])], pos=(-2.1, 1.15, 2.4)),
            obj("TopRight", [comp("BoxCollider", size=[3.0, 0.1, 2.2])], pos=(1.25, 1.15, 2.4)),
            obj("TopFront", [comp("BoxCollider", size=[1.2, 0.1, 0.7])], pos=(-0.85, 1.15, 1.65)),
            obj("TopBack", [comp("BoxCollider", size=[1.2, 0.1, 0.3])], pos=(-0.85, 1.15, 3.35)),
            block("Plinth", "DarkWood", (0, 0.06, 2.4), (5.3, 0.12, 2.1)),
            # The counter's customer side stops what rolls along the floor (a knight's fallen
            # helmet) from passing under it to the player's side and up to the camera. It is
            # of the floor's layer, so a herb falling through the cauldron still goes on.
            obj("BackStop", [comp("BoxCollider", size=[5.2, 1.1, 0.1])], pos=(0, 0.55, 3.45), layer=FLOOR_LAYER),
            *[block("Seam" + str(i), "CounterWood", (0, 1.201, 1.52 + 0.44 * i), (5.5, 0.004, 0.03)) for i in range(5)],
            block("LowShelf", "ShelfWood", (-0.85, 1.26, 1.55), (2.3, 0.12, 0.3), collider=True),
            block("HighShelf", "ShelfWood", (-0.85, 1.44, 1.84), (2.3, 0.12, 0.28), collider=True),
            block("HighShelfFront", "DarkWood", (-0.85, 1.32, 1.7), (2.3, 0.14, 0.02))]),
    ])


# The cauldron, which reports each ingredient that falls in to the level.

def cauldron(level):
    me = level + "/Cauldron"
    splash = comp("ParticleSystem", duration=0.15, looping=False, startLifetime=0.7, startSpeed=2.6,
                  startSize=0.12, startColor="#7CF08A", gravityModifier=1, maxParticles=60, rateOverTime=160,
                  shape={"type": "Cone", "radius": 0.2, "angle": 35}, randomSeed=3)
    bubbles = comp("ParticleSystem", duration=1, looping=True, startLifetime=0.9, startSpeed=0.35,
                   startSize=0.09, startColor="#C8FFC0", maxParticles=40, rateOverTime=14,
                   shape={"type": "Box", "boxSize": [0.6, 0.01, 0.6]}, randomSeed=5)
    sensor = comp("TriggerSensor", layerMask=[INGREDIENT_LAYER],
                  onDetected=[call(me, "Cauldron.IngredientDetectedHandler")],
                  onLostDetection=[call(me, "Cauldron.IngredientLostDetectionHandler")],
                  onSomeDetection=[call(me, "Cauldron.IngredientAboveSomeDetectionHandler")],
                  onNoDetection=[call(me, "Cauldron.IngredientAboveNoDetectionHandler")])
    return obj("Cauldron", [
        # Below the lowest point a carried herb reaches, so that only a herb let go falls in.
        comp("BoxCollider", size=[1.2, 0.6, 1.15], center=[0, RIM, 0], isTrigger=True),
        comp("AnimationController", controller=asset("CauldronAnimator")),
        comp("Cauldron", shine=at(me + "/Shine"), animator=at(me),
             onIngredientDetected=[call(level, "Level.CauldronDetectedIngredientHandler")],
             onIngredientLostDetection=[call(level, "Level.CauldronLostDetectionIngredientHandler")],
             onIngredientAdded=[call(level, "Level.IngredientAddedHandler"),
                                call(me, "SoundPlayer.PlayOneShot", args=[])]),
        sound("SplashSound"),
    ], [
        part("Pot", "Sphere", "Iron", (0, RIM - 0.3, 0), (1.1, 0.7, 1.1)),
        part("Rim", "Cylinder", "Iron", (0, RIM, 0), (1.02, 0.1, 1.02)),
        part("Surface", "Cylinder", "Brew", (0, RIM + 0.055, 0), (0.84, 0.02, 0.84)),
        part("Shine", "Cylinder", "Shine", (0, RIM + 0.09, 0), (1.2, 0.01, 1.2)),
        obj("Bubbles", [bubbles, sound("BubblesSound", loop=True, playOnEnable=True, volume=0.25)],
            pos=(0, RIM + 0.07, 0)),
        obj("Splash", [splash], pos=(0, RIM + 0.07, 0), active=False),
        obj("Sensor", [comp("BoxCollider", size=[1.2, 2.4, 1.15], isTrigger=True), sensor], pos=(0, RIM + 1.3, 0)),
    ], pos=CAULDRON, layer=CAULDRON_LAYER)


# Flasks: glass round bottles whose size is how many ingredients they take.

FLASK_RADIUS = {2: 0.15, 3: 0.19, 4: 0.23}


def flask(level, name, size, pos, liquid):
    me = level + "/" + name
    r = FLASK_RADIUS[size]
    tall = 1.0 + 0.12 * (size - 2)
    neck = 0.16 + 0.03 * size
    body_top = 2 * r * tall
    label_size = 1.05 * r
    return obj(name, [
        comp("BoxCollider", size=[2.2 * r, body_top + neck + 0.1, 2.2 * r], center=[0, (body_top + neck) / 2, 0]),
        comp("Flask", size=size, liquid=at(me + "/Liquid"), liquidMinMax={"min": 0.12, "max": 0.8}),
        comp("TouchSelectable", onSelected=[call(me, "Flask.SelectedHandler"),
                                            call(me, "SoundPlayer.PlayOneShot", args=[])]),
        sound("GlassClinkSound"),
    ], [
        # The flask shows its liquid as it fills: the pour is heard then.
        obj("Liquid", [comp("MeshRenderer", mesh=asset("Sphere"), sharedMaterial=asset(liquid)),
                       sound("PourSound", playOnEnable=True)],
            pos=(0, r * tall, 0), scale=(1.8 * r, 1.8 * r * tall, 1.8 * r), active=False),
        part("Glass", "Sphere", "Glass", (0, r * tall, 0), (2 * r, 2 * r * tall, 2 * r)),
        part("Neck", "Cylinder", "Glass", (0, body_top + neck / 2 - 0.02, 0), (0.09 + 0.1 * r, neck, 0.09 + 0.1 * r)),
        part("Cork", "Cylinder", "Cork", (0, body_top + neck, 0), (0.08 + 0.1 * r, 0.07, 0.08 + 0.1 * r)),
        obj("Label", [comp("SkinnedMeshRenderer", sharedMesh=asset("Quad"), sharedMaterial=asset("Paper" + str(size))),
                      comp("FlaskLabel", labelMesh=at(me + "/Label"))],
            pos=(0, r * tall, -r - 0.012), scale=(label_size, label_size, 1)),
    ], pos=pos, layer=FLASK_LAYER)


# Ingredients: (visual parts, {magic type: strength}).

# Every herb: its effects, the strongest first. The first is its main magic, which its look
# shows at a glance on every day: the shape of that magic's family, in that magic's colour (the
# colour of its icon and of its row on the label); a second magic shows as an accent in its
# own colour, where a herb of one magic has a plain brown one.
HERBS = {
    "Nightshade": {"Poison": 40},
    "Toadberry": {"Poison": 30, "Frog": 20},
    "Ashberry": {"Poison": 30, "Fire": 20},
    "Witchberry": {"Poison": 40, "Lightness": 30},
    "DragonPepper": {"Fire": 40},
    "EmberPepper": {"Fire": 30, "Glow": 20},
    "VenomPepper": {"Fire": 30, "Poison": 20},
    "DevilPepper": {"Fire": 40, "Poison": 30},
    "FrogMoss": {"Frog": 40},
    "MarshMoss": {"Frog": 30, "Poison": 20},
    "WillowMoss": {"Frog": 30, "Lightness": 20},
    "CloudFeather": {"Lightness": 40},
    "SparkFeather": {"Lightness": 30, "Glow": 20},
    "MarshFeather": {"Lightness": 30, "Frog": 20},
    "SunCrystal": {"Glow": 40},
    "FireCrystal": {"Glow": 30, "Fire": 20},
    "SkyCrystal": {"Glow": 30, "Lightness": 20},
}

PLAIN_ACCENT = "HerbStalk"


def herb_material(magic):
    return magic + "Herb"


# The shape of each magic's family: (main colour, accent colour) -> parts.
HERB_SHAPES = {
    "Poison": lambda main, accent: [part("BerryA", "Sphere", main, (-0.06, -0.03, 0), 0.13),
                                    part("BerryB", "Sphere", main, (0.06, -0.03, 0), 0.13),
                                    part("BerryC", "Sphere", main, (0, 0.06, 0), 0.13),
                                    part("Leaf", "Sphere", accent, (0, 0.12, 0.02), (0.14, 0.04, 0.08))],
    "Fire": lambda main, accent: [part("Pod", "Capsule", main, (0, 0, 0), (0.12, 0.13, 0.12), rot=(0, 0, 70)),
                                  part("Stalk", "Cone", accent, (0.13, 0.05, 0), (0.08, 0.09, 0.08),
                                       rot=(0, 0, -110))],
    "Frog": lambda main, accent: [part("Clump", "Sphere", main, (0, -0.03, 0), (0.26, 0.15, 0.22)),
                                  part("Tuft", "Sphere", accent, (0.04, 0.05, 0), (0.12, 0.1, 0.1))],
    "Lightness": lambda main, accent: [part("Vane", "Sphere", main, (0, 0.01, 0), (0.1, 0.3, 0.04), rot=(0, 0, -40)),
                                       part("Quill", "Cylinder", accent, (-0.1, -0.09, 0), (0.03, 0.12, 0.03),
                                            rot=(0, 0, -40))],
    "Glow": lambda main, accent: [part("Up", "Cone", main, (0, 0.05, 0), (0.14, 0.16, 0.14)),
                                  part("Down", "Cone", main, (0, -0.05, 0), (0.14, 0.12, 0.14), rot=(180, 0, 0)),
                                  part("Core", "Sphere", accent, (0, 0, 0), 0.09)],
}


def herb_looks(kind):
    magics = list(HERBS[kind])
    accent = herb_material(magics[1]) if len(magics) > 1 else PLAIN_ACCENT
    return HERB_SHAPES[magics[0]](herb_material(magics[0]), accent)


def herb_yaw(kind):
    """A kind's turn on the shelf, the same on every day; a feather shows its broad side to the
    shop's cameras, which look in along the shelf's depth (edge on it would be a sliver)."""
    return 0 if next(iter(HERBS[kind])) == "Lightness" else 37 * len(kind) % 90


INGREDIENT_RADIUS = 0.14
ROWS = [(1.32 + INGREDIENT_RADIUS, 1.55), (1.5 + INGREDIENT_RADIUS, 1.84)]  # (height, depth) of each shelf
PER_ROW = 6
SHELF_PLACES = PER_ROW * len(ROWS)
HERB_SPACING = 0.36  # room between herbs for a finger to pick each alone


def ingredient(level, name, kind, pos):
    me = level + "/" + name
    return obj(name, [
        comp("SphereCollider", radius=INGREDIENT_RADIUS),
        # A herb set down ticks on the counter, softly: it is light.
        comp("RigidBody", isKinematic=True, minContactSpeed=0.4),
        comp("Ingredient"),
        sound("HerbTickSound"),
        comp("ContactSound", fullVolumeSpeed=3.5, maxVolume=0.7),
        comp("TouchSelectable", onSelected=[call(me, "Ingredient.OnSelectedHandler")],
             onReleased=[call(me, "Ingredient.OnDeselectedHandler")]),
    ], [obj("Looks", children=herb_looks(kind), rot=(0, herb_yaw(kind), 0))] +
        [obj(magic + "Effect", [comp("IngredientEffect", magic=asset(magic), strength=strength)])
         for magic, strength in HERBS[kind].items()], pos=pos, layer=INGREDIENT_LAYER)


def shelf(level, kinds):
    """The ingredients in rows of six, the low shelf first, each row centred on its shelf."""
    if len(kinds) > SHELF_PLACES:
        raise ValueError(level + ": " + str(len(kinds)) + " herbs, the shelf holds " + str(SHELF_PLACES))
    made = []
    for i, kind in enumerate(kinds):
        row, column = divmod(i, PER_ROW)
        height, depth = ROWS[row]
        x = CAULDRON[0] + HERB_SPACING * (column - (PER_ROW - 1) / 2)
        made.append(ingredient(level, "Ingredient" + str(i), kind, (x, height, depth)))
    return made


# The world label over the cauldron: the counter, one row per magic type and the label picture.

def label(level):
    me = level + "/Label"

    def row(name, y):
        path = me + "/Rows/" + name
        return obj(name, [rect(pos=(0, y), size=(340, 100)),
                          comp("LabelContent", title=at(path + "/Title"), icon=at(path + "/Icon"),
                               indicationFill=at(path + "/Indication"), actualFill=at(path + "/Actual"),
                               activeInPotion=at(path + "/Marker"))], [
            obj("Icon", [rect(pos=(-125, 0), size=(84, 84)),
                         comp("Image", sprite=asset("Slot"), raycastTarget=False)]),
            obj("Title", [rect(pos=(45, 30), size=(250, 56)),
                          comp("TextField", fontSize=50, alignment="Left", color="#2A1A10", raycastTarget=False)]),
            obj("Track", [rect(pos=(40, -10), size=(220, 36)),
                          comp("Image", color="#00000026", raycastTarget=False)]),
            obj("Indication", [rect(pos=(40, -10), size=(220, 36)),
                               comp("Image", color="#FFFFFF", raycastTarget=False, imageType="Filled",
                                    fillMethod="Horizontal", fillAmount=0)]),
            obj("Actual", [rect(pos=(40, -10), size=(220, 36)),
                           comp("Image", color="#FFFFFF", raycastTarget=False, imageType="Filled",
                                fillMethod="Horizontal", fillAmount=0)]),
            obj("Marker", [rect(pos=(165, 32), size=(40, 40)),
                           comp("Image", sprite=asset("Star"), raycastTarget=False)]),
        ])

    return obj("Label", [
        comp("Canvas", renderMode="WorldSpace", unitsPerPixel=LABEL_UNITS),
        rect(size=(380, 460)),
        comp("AnimationController", controller=asset("Fold")),
        comp("WorldLabel", contentCounter=at(me + "/Counter"), animator=at(me), effectLabel=at(me + "/Picture"),
             blankPicture=asset("BlankLabelTexture")),
    ], [
        obj("Paper", [rect(size=(380, 460)), comp("Image", sprite=asset("Rounded"), color="#F6E8C8",
                                                   raycastTarget=False)]),
        obj("Border", [rect(size=(356, 436)), comp("Image", sprite=asset("Rounded"), color="#E3CFA3",
                                                    raycastTarget=False)]),
        obj("Counter", [rect(pos=(0, 180), size=(300, 60)),
                        comp("TextField", fontSize=56, color="#2A1A10", raycastTarget=False)]),
        obj("Rows", [rect(size=(340, 320)), comp("Label")],
            [row("First", 95), row("Second", -5), row("Third", -105)]),
        obj("Picture", [comp("SkinnedMeshRenderer", sharedMesh=asset("Quad"), sharedMaterial=asset("Paper"))],
            pos=(0, -190 * LABEL_UNITS, -0.004), scale=(70 * LABEL_UNITS, 70 * LABEL_UNITS, 1)),
    ], pos=LABEL_POSITION, rot=(35, 0, 0))


def holder(level):
    return obj("Holder", [
        comp("ActiveFlaskAnimator", flaskHat=at(level + "/Holder/Hat")),
        comp("AnimationController", controller=asset("Holder")),
    ], [obj("Hat", pos=HOLDER_REST)])


def entrance(level, walk_seconds):
    return obj("Entrance", [
        comp("TweenPath", enabled=False, waypoints=[[0, 0, 8], list(CUSTOMER_SPOT)], duration=walk_seconds,
             ease="Linear", onComplete=[call(level, "Level.NextCustomerInShopHandler")]),
    ], pos=DOOR, rot=(0, 180, 0))


def level(name, customers, flasks, ingredients, coin_goal, day_name, star_coins, walk_seconds=2.4):
    """A level template: `customers` are builders taking (level, index), `flasks` are
    (size, liquid) pairs, `ingredients` kinds; `coin_goal` the coins that win it, `day_name` what
    the player reads, `star_coins` the coins for a second and a third star."""
    two_stars, three_stars = star_coins
    return obj(name, [
        comp("Level", currentCustomerGuide=at(name + "/CustomerSpot"), nextCustomerIntween=at(name + "/Entrance"),
             gameState=asset("GameState"), coinGoal=coin_goal, dayName=day_name, twoStarCoins=two_stars,
             threeStarCoins=three_stars),
    ], [
        obj("CustomerSpot", pos=CUSTOMER_SPOT, rot=(0, 180, 0)),
        entrance(name, walk_seconds),
        *[make(name, i) for i, make in enumerate(customers)],
        label(name),
        holder(name),
        *[flask(name, "Flask" + str(i), size, (1.3 + 0.48 * (i - (len(flasks) - 1) / 2), COUNTER_TOP, 2.75), liquid)
          for i, (size, liquid) in enumerate(flasks)],
        *shelf(name, ingredients),
        cauldron(name),
    ])


