"""The customers: two knights and a nasty goblin, each built from primitives, with the clips
"Order", "Catch", "Drink" and "React" on the animator of its "Body".

A customer's front is its local +z; it stands at the counter turned to face the player. Each
answers every magic type visibly, in the camera's view, and shows over its head whether the
potion is what it ordered. A reaction ends with the counter free for the next one: the poisoned
fall aside, the frog hops onto the counter and aside, the burning hop about.
"""

from shop import DEBRIS_LAYER, part
from tree import asset, at, clip, comp, obj, rect, sound, track

ARM_DOWN = (0, 0, 0)
ARM_FORWARD = (-70, 0, 0)
ARM_TO_MOUTH = (-145, 0, -20)


def arm(name, x, sleeve, glove, children=()):
    return obj(name, children=[part("Sleeve", "Capsule", sleeve, (0, -0.27, 0), (0.14, 0.16, 0.14)),
                               part("Glove", "Sphere", glove, (0, -0.56, 0), 0.15), *children],
               pos=(x, 1.36, 0))


def hand():
    return obj("Hand", pos=(0, -0.6, 0.12))


def knight_parts(tabard):
    """The knight's figure; the helmet, shield and sword are also the debris of a frog knight."""
    return [
        part("LegL", "Capsule", "DarkSteel", (-0.13, 0.42, 0), (0.17, 0.21, 0.17)),
        part("LegR", "Capsule", "DarkSteel", (0.13, 0.42, 0), (0.17, 0.21, 0.17)),
        part("Torso", "Cube", "Steel", (0, 1.12, 0), (0.56, 0.6, 0.34)),
        part("Tabard", "Cube", tabard, (0, 1.06, 0.175), (0.44, 0.66, 0.02)),
        part("Belt", "Cube", "Leather", (0, 0.86, 0), (0.58, 0.08, 0.36)),
        part("Buckle", "Cube", "Gold", (0, 0.86, 0.19), (0.1, 0.08, 0.02)),
        part("Helmet", "Sphere", "Steel", (0, 1.63, 0), (0.38, 0.4, 0.38)),
        part("Visor", "Cube", "Visor", (0, 1.66, 0.185), (0.26, 0.05, 0.02)),
        part("Plume", "Cone", "Plume", (0, 1.9, -0.04), (0.1, 0.32, 0.1)),
        part("Sword", "Cube", "Steel", (0.3, 0.66, -0.14), (0.05, 0.66, 0.05)),
        part("Hilt", "Cube", "Gold", (0.3, 1.0, -0.14), (0.18, 0.04, 0.06)),
    ]


def shield(tabard):
    return obj("Shield", children=[
        part("Board", "Cylinder", tabard, (0, 0, 0), (0.44, 0.04, 0.44), rot=(90, 0, 0)),
        part("Boss", "Sphere", "Gold", (0, 0, 0.03), 0.12)], pos=(-0.06, -0.34, 0.14))


def knight_figure(tabard, extra=()):
    return obj("Figure", children=[
        *knight_parts(tabard),
        arm("ArmL", -0.37, "Steel", "DarkSteel", [shield(tabard)]),
        arm("ArmR", 0.37, "Steel", "DarkSteel", [hand()]),
        *extra])


def goblin_figure(extra=()):
    return obj("Figure", children=[
        part("Robe", "Cone", "Robe", (0, 0.62, 0), (0.72, 1.24, 0.72)),
        part("Hem", "Cylinder", "RobeTrim", (0, 0.05, 0), (0.74, 0.08, 0.74)),
        part("Collar", "Cylinder", "RobeTrim", (0, 1.2, 0), (0.36, 0.06, 0.36)),
        part("Head", "Sphere", "GoblinSkin", (0, 1.45, 0), 0.42),
        part("EarL", "Cone", "GoblinSkin", (-0.26, 1.5, 0), (0.1, 0.28, 0.1), rot=(0, 0, 75)),
        part("EarR", "Cone", "GoblinSkin", (0.26, 1.5, 0), (0.1, 0.28, 0.1), rot=(0, 0, -75)),
        part("Nose", "Cone", "GoblinSkin", (0, 1.42, 0.24), (0.09, 0.2, 0.09), rot=(80, 0, 0)),
        part("EyeL", "Sphere", "EyeWhite", (-0.09, 1.53, 0.17), 0.1),
        part("EyeR", "Sphere", "EyeWhite", (0.09, 1.53, 0.17), 0.1),
        part("PupilL", "Sphere", "Pupil", (-0.09, 1.53, 0.215), 0.04),
        part("PupilR", "Sphere", "Pupil", (0.09, 1.53, 0.215), 0.04),
        part("Brow", "Cube", "Pupil", (0, 1.6, 0.2), (0.24, 0.025, 0.02), rot=(0, 0, 0)),
        part("Hat", "Cone", "Robe", (0, 1.78, -0.02), (0.42, 0.5, 0.42), rot=(-12, 0, 0)),
        arm("ArmL", -0.3, "Robe", "GoblinSkin"),
        arm("ArmR", 0.3, "Robe", "GoblinSkin", [hand()]),
        *extra])


def figure_clip(name, arm_keys, figure_keys=None, turn_keys=None, extra=(), loop=False):
    tracks = [track("Figure/ArmR", "LocalRotation", arm_keys, smooth=True),
              track("Figure", "LocalPosition", figure_keys or [(0, (0, 0, 0))], smooth=True),
              track("Figure", "LocalRotation", turn_keys or [(0, (0, 0, 0))], smooth=True), *extra]
    return clip(name, tracks, loop=loop)


# Each customer answers every magic type with a clip of its own, played by the reaction made for
# that type; each ends well within its reaction's time, so the next step never cuts it short,
# and away from the spot at the counter, which the next customer walks up to.
# (trigger, arm keys, figure keys, turn keys, extra tracks)
FALL_ASIDE = [(0, (0, 0, 0)), (0.5, (0, 0, 0)), (1.4, (-0.9, 0.2, -0.2))]
KEEL_OVER = [(0, (0, 0, 0)), (0.25, (0, 0, 6)), (0.5, (0, 0, -6)), (1.4, (0, 0, 88))]
POISON_CLOUD = track("Figure/Cloud", "Active", [(0, False), (0.2, True)])
TYPED_CLIPS = [
    ("Poisoned", [(0, ARM_TO_MOUTH), (0.3, ARM_DOWN)], FALL_ASIDE, KEEL_OVER, [POISON_CLOUD]),
    # Hopping about, spinning, while the fire burns; the last hops carry it aside.
    ("Burnt", [(0, ARM_TO_MOUTH), (0.3, (-165, 0, 20)), (0.6, (-120, 0, -20)), (0.9, (-165, 0, 20))],
     [(0, (0, 0, 0)), (0.25, (0, 0.45, 0)), (0.5, (0, 0, 0)), (0.75, (0, 0.4, 0)), (1.0, (0, 0, 0)),
      (1.2, (-0.55, 0.3, -0.1)), (1.45, (-1.1, 0, -0.2))],
     [(0, (0, 0, 0)), (0.5, (0, 180, 0)), (1.0, (0, 359, 0)), (1.5, (0, 360, 0))], []),
    # Made light: arms up, bobbing and swaying, drifting aside while the reaction lifts the whole
    # customer.
    ("Floating", [(0, ARM_TO_MOUTH), (0.4, (-170, 0, 30)), (1.0, (-150, 0, -10)), (1.6, (-170, 0, 30))],
     [(0, (0, 0, 0)), (0.5, (0, 0.08, 0)), (0.9, (-0.5, -0.03, -0.1)), (1.4, (-1.1, 0.05, -0.2))],
     [(0, (0, 0, 0)), (0.8, (0, 0, 8)), (1.6, (0, 0, -6))],
     [track("Figure/Puffs", "Active", [(0, False), (0.1, True)])]),
    # Glowing: arms spread in wonder, lifted a little on the toes, then stepping aside.
    ("Glowing", [(0, ARM_TO_MOUTH), (0.4, (-20, 0, 60))],
     [(0, (0, 0, 0)), (0.5, (0, 0.12, 0)), (0.9, (0, 0.1, 0)), (1.4, (-1.1, 0.05, -0.2))],
     [(0, (0, 0, 0)), (0.5, (-6, 0, 0))], []),
]


def character_animation(kind, react_figure, react_turn, react_extra=()):
    """The clips and state machine of one kind of customer: its built-in reaction ("React") and
    one for each of the other magic types."""
    idle = kind + "Idle"
    made = [
        figure_clip(idle, [(0, ARM_DOWN)], [(0, (0, 0, 0)), (0.6, (0, 0.03, 0)), (1.2, (0, 0, 0))], loop=True),
        figure_clip(kind + "Order", [(0, ARM_DOWN), (0.35, (-165, 0, 15)), (0.6, (-165, 0, -15)),
                                     (0.85, (-165, 0, 15)), (1.3, ARM_DOWN)]),
        # Catching switches on the clink and the buzz of the flask landing in the hand.
        figure_clip(kind + "Catch", [(0, ARM_DOWN), (0.4, ARM_FORWARD)],
                    extra=[track("CatchFeedback", "Active", [(0, False), (0.35, True)])]),
        figure_clip(kind + "Drink", [(0, ARM_FORWARD), (0.6, ARM_TO_MOUTH)],
                    turn_keys=[(0, (0, 0, 0)), (0.6, (-12, 0, 0))]),
        figure_clip(kind + "React", [(0, ARM_TO_MOUTH), (0.3, ARM_DOWN)], react_figure, react_turn,
                    extra=react_extra),
        *[figure_clip(kind + trigger, arms, figure, turn, extra) for trigger, arms, figure, turn, extra in TYPED_CLIPS],
    ]
    triggers = ("Order", "Catch", "Drink", "React") + tuple(typed[0] for typed in TYPED_CLIPS)
    controller = {"type": "AnimatorController", "name": kind + "Character",
                  "parameters": [{"name": t, "type": "Trigger"} for t in triggers],
                  "states": [{"name": "Idle", "clip": asset(idle)}], "transitions": []}
    for trigger in triggers:
        controller["states"].append({"name": "At" + trigger, "clip": asset(kind + trigger)})
        controller["transitions"].append({"fromAnyState": True, "to": "At" + trigger, "trigger": trigger})
    controller["transitions"].append({"from": "AtOrder", "to": "Idle", "exitTime": True})
    return made + [controller]


def animation():
    # The goblin runs off a little way, spinning, and is done before its reaction ends.
    run_off = [(0, (0, 0, 0)), (0.3, (0, 0.5, 0)), (0.6, (0, 0, 0)), (0.9, (0, 0.45, 0)), (1.4, (-0.9, 0, 0.2))]
    spin = [(0, (0, 0, 0)), (0.5, (0, 180, 0)), (1.0, (0, 359, 0)), (1.4, (0, 270, 0))]
    # The frog leaps out over the counter's back edge onto its top, where the camera sees it,
    # then hops aside along it, clear of the flasks, and sits.
    hop = [(0, (0, 0, 0)), (0.3, (0, 1.75, 0.45)), (0.55, (0, 1.2, 0.85)), (0.8, (-0.3, 1.45, 0.85)),
           (1.05, (-0.6, 1.2, 0.85)), (1.3, (-0.85, 1.4, 0.85)), (1.55, (-1.1, 1.2, 0.85))]
    return [
        *character_animation("Knight", FALL_ASIDE, KEEL_OVER, [POISON_CLOUD]),
        *character_animation("FrogKnight", None, None),
        *character_animation("Goblin", run_off, spin),
        clip("FrogHop", [track("", "LocalPosition", hop, smooth=True),
                         track("", "LocalScale", [(0, (0.2, 0.2, 0.2)), (0.3, (1, 1, 1))], smooth=True)]),
    ]


def particles(name, colour, rate, speed, size, lifetime, gravity, radius, active):
    return obj(name, [comp("ParticleSystem", duration=1, looping=True, startLifetime=lifetime, startSpeed=speed,
                           startSize=size, startColor=colour, gravityModifier=gravity, maxParticles=120,
                           rateOverTime=rate, shape={"type": "Cone", "radius": radius, "angle": 20}, randomSeed=11)],
               pos=(0, 1.0, 0), active=active)


def with_sound(tree, clip, **fields):
    """The tree, heard when it is switched on."""
    tree["components"].append(sound(clip, playOnEnable=True, **fields))
    return tree


def reaction_effects():
    """What every figure shows when it reacts, each inactive until its reaction: the poison's
    cloud, the fire with its embers, the glow's halo and sparkles, the puffs of a light body."""
    fire = with_sound(particles("Fire", "#FF8A1C", 60, 1.4, 0.28, 0.7, -0.2, 0.3, False), "FireWhooshSound")
    fire["children"] = [particles("Embers", "#FFE060", 20, 2.2, 0.08, 0.9, 0.1, 0.35, True)]
    glow = obj("Glow", [sound("GlowChimeSound", playOnEnable=True, volume=0.8)], [
        part("Halo", "Sphere", "Halo", (0, 0, 0), (1.3, 2.3, 1.3)),
        particles("Sparkles", "#FFF6B0", 30, 0.8, 0.1, 1.0, -0.05, 0.45, True),
    ], pos=(0, 1.0, 0), active=False)
    return [
        with_sound(particles("Cloud", "#7FE05A", 18, 0.5, 0.22, 1.6, -0.02, 0.25, False), "PoisonGulpSound"),
        fire,
        glow,
        with_sound(particles("Puffs", "#F4F8FF", 14, 0.4, 0.18, 1.2, 0.05, 0.3, False), "FloatWhooshSound"),
    ]


def renderers(tree, path):
    """References to every mesh renderer in the tree, whose object is at `path`."""
    found = [at(path)] if any(c["type"] == "MeshRenderer" for c in tree.get("components", [])) else []
    for child in tree.get("children", []):
        found += renderers(child, path + "/" + child["name"])
    return found


def frog():
    return obj("Frog", [comp("TimelinePlayer", clip=asset("FrogHop")), sound("FrogCroakSound", playOnEnable=True)], [
        part("Body", "Sphere", "FrogSkin", (0, 0.2, 0), (0.5, 0.34, 0.56)),
        part("Belly", "Sphere", "FrogBelly", (0, 0.16, 0.12), (0.38, 0.22, 0.36)),
        part("EyeL", "Sphere", "FrogSkin", (-0.13, 0.38, 0.16), 0.15),
        part("EyeR", "Sphere", "FrogSkin", (0.13, 0.38, 0.16), 0.15),
        part("PupilL", "Sphere", "Pupil", (-0.13, 0.41, 0.22), 0.07),
        part("PupilR", "Sphere", "Pupil", (0.13, 0.41, 0.22), 0.07),
        part("LegL", "Sphere", "FrogSkin", (-0.26, 0.06, -0.05), (0.2, 0.1, 0.34)),
        part("LegR", "Sphere", "FrogSkin", (0.26, 0.06, -0.05), (0.2, 0.1, 0.34)),
        part("Crown", "Cone", "Gold", (0, 0.45, 0.02), (0.12, 0.12, 0.12)),
    ], active=False)


# The verdict hangs over the customer's head on a small world-space canvas, turned to face the
# player (the customer itself faces them, so its own front is the canvas's back) and a little
# further, square to the counter's cameras, which look on from the left: words seen askew
# shrink along the line. The words are large enough to read on a small phone, in a bubble
# narrow enough that the English line breaks in two even halves.
VERDICT_UNITS = 0.004  # metres a canvas unit
WRONG_POTION_WORDS = "That's not what I asked for!"


def verdict(name, face, clip, words=None):
    parts = [obj("Face", [rect(pos=(0, 0), size=(110, 110)),
                          comp("Image", sprite=asset(face), raycastTarget=False)])]
    if words:
        parts.append(obj("Words", [rect(pos=(0, 150), size=(430, 180)),
                                   comp("Image", sprite=asset("Bubble"), color="#FFFDF5", raycastTarget=False)], [
            obj("Text", [rect(pos=(0, 10), size=(380, 140)),
                         comp("TextField", text=words, fontSize=56, color="#2A1A10", raycastTarget=False)])]))
    return obj(name, [comp("Canvas", renderMode="WorldSpace", unitsPerPixel=VERDICT_UNITS), rect(size=(460, 420)),
                      sound(clip, playOnEnable=True)], parts, pos=(0, 2.65, 0), rot=(0, 195, 0), active=False)


def customer(level, name, kind, figure, order, built_in, extra=()):
    """A customer whose reaction to its own magic type, and to a potion of none, is `built_in`
    (a magic type's name); it answers every other type with the reaction made for it."""
    me = level + "/" + name
    hidden = renderers(figure, me + "/Body/Figure")
    reactions = {
        "Poison": ("KnightPoisonReaction", "Poisoned", {}),
        "Frog": ("KnightPolyReaction", None, {"frog": at(me + "/Frog"), "hideOnReaction": hidden}),
        "Fire": ("NastyFireReaction", "Burnt", {"fireFx": at(me + "/Body/Figure/Fire")}),
        "Lightness": ("FloatAwayReaction", "Floating", {"height": 0.7}),
        "Glow": ("GlowReaction", "Glowing", {"glowFx": at(me + "/Body/Figure/Glow")}),
    }

    def reaction(magic):
        kind_of, trigger, fields = reactions[magic]
        if magic == built_in:
            return comp(kind_of, **fields)
        return comp(kind_of, magic=asset(magic), **({"trigger": trigger} if trigger else {}), **fields)

    return obj(name, [
        comp("Customer", animator=at(me + "/Body"), order=asset(order),
             flaskInHandHat=at(me + "/Body/Figure/ArmR/Hand"), pleased=at(me + "/Pleased"),
             disappointed=at(me + "/Disappointed")),
        *[reaction(magic) for magic in reactions],
    ], [obj("Body", [comp("AnimationController", controller=asset(kind + "Character"))], [figure, catch_feedback()]),
        frog(), verdict("Pleased", "Smile", "PleasedSound"),
        verdict("Disappointed", "Frown", "DisappointedSound", WRONG_POTION_WORDS), *extra])


def catch_feedback():
    return obj("CatchFeedback", [comp("FeedbackSwitches", vibrateOnEnable=True),
                                 sound("GlassClinkSound", playOnEnable=True, volume=0.7)], active=False)


def poisoned_knight(level, index):
    return customer(level, "Customer" + str(index), "Knight", knight_figure("TabardBlue", reaction_effects()),
                    "RivalOrder", "Poison")


def frog_knight(level, index):
    def debris(piece, mesh, material, pos, scale, collider):
        # A piece thuds where it lands, the louder the harder; not at every small knock.
        return obj(piece, [comp("RigidBody", isKinematic=True, minContactSpeed=1.0), collider, comp("KnightDebris"),
                           sound("DebrisThudSound"), comp("ContactSound", fullVolumeSpeed=5, maxVolume=1)],
                   [part("Mesh", mesh, material, (0, 0, 0), scale)], pos=pos, layer=DEBRIS_LAYER)

    pieces = obj("Debris", children=[
        debris("Helmet", "Sphere", "Steel", (0, 1.63, 0), (0.38, 0.4, 0.38), comp("SphereCollider", radius=0.19)),
        debris("Shield", "Cylinder", "TabardGreen", (-0.43, 1.02, 0.14), (0.44, 0.04, 0.44),
               comp("BoxCollider", size=[0.44, 0.06, 0.44])),
        debris("Sword", "Cube", "Steel", (0.3, 0.66, -0.14), (0.05, 0.66, 0.05), comp("BoxCollider", size=[0.05, 0.66, 0.05])),
        debris("Plume", "Cone", "Plume", (0, 1.9, -0.04), (0.1, 0.32, 0.1), comp("SphereCollider", radius=0.08)),
    ])
    return customer(level, "Customer" + str(index), "FrogKnight", knight_figure("TabardGreen", reaction_effects()),
                    "FrogOrder", "Frog", [pieces])


def burning_goblin(level, index):
    return customer(level, "Customer" + str(index), "Goblin", goblin_figure(reaction_effects()), "FireOrder", "Fire")


def ordering(make, order):
    """The customer `make` builds, ordering `order` instead of its own."""
    def build(level, index):
        made = make(level, index)
        next(c for c in made["components"] if c["type"] == "Customer")["order"] = asset(order)
        return made
    return build
