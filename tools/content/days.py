"""The days of the shop, in playing order, each built from one row of a difficulty curve.

A row says how hard its day is: how many customers come, the flasks on the counter, the herbs
that may lie on the shelf (the magic types come in with them, one or two at a time), how many
orders name a type to avoid, how keen the day is on herbs of mixed effects and how many herbs
the shelf has beyond what the orders take. From it, and the day's name as its seed, the
generator draws the orders and a shelf that a careful player can serve in full: the one it
writes is checked against the way the built-in player brews (the smallest flask, and the brew
that uses the least of the wanted type), so that brewing right wins every day and brewing
wrong on purpose can miss every order of it.
"""

import itertools
import math
import random

import customers
from assets import ORDERS
from shop import HERBS, SHELF_PLACES

# What each magic type's customers order, plain or with a type to avoid, and who orders it.
PLAIN_ORDERS = {"Poison": ["RivalOrder", "PoisonRunes"], "Fire": ["FireOrder"], "Frog": ["FrogOrder"],
                "Lightness": ["FeatherOrder"], "Glow": ["GlowRunes", "LanternOrder"]}
AVOID_ORDERS = ["ForgeOrder", "CleanFrogRunes", "HayloftOrder", "FloatOrder", "QuietPoisonRunes"]
ORDERED_BY = {"Poison": customers.poisoned_knight, "Frog": customers.frog_knight, "Fire": customers.burning_goblin,
              "Lightness": customers.poisoned_knight, "Glow": customers.burning_goblin}

LIQUIDS = ["PinkPotion", "VioletPotion", "AmberPotion", "TealPotion"]

FIRST = ["Nightshade", "DragonPepper"]
POND = FIRST + ["FrogMoss"]
MIXED_POND = POND + ["Toadberry", "MarshMoss", "Ashberry", "VenomPepper"]
AIRY = MIXED_POND + ["CloudFeather", "WillowMoss", "MarshFeather"]
BRIGHT = AIRY + ["SunCrystal", "EmberPepper", "SparkFeather", "FireCrystal", "SkyCrystal"]
EVERY = BRIGHT + ["DevilPepper", "Witchberry"]

# (name, customers, flask sizes, herbs, orders that avoid a type, share of mixed herbs, spare herbs)
CURVE = [
    ("The Apprentice", 1, [2, 3], FIRST, 0, 0.0, 2),
    ("Market Day", 2, [2, 2, 3], FIRST, 0, 0.0, 3),
    ("Pond Weather", 2, [2, 3, 3], POND, 0, 0.0, 3),
    ("Full Moon", 3, [2, 2, 3], POND, 0, 0.0, 3),
    ("Mixed Blessings", 3, [2, 2, 3, 3], MIXED_POND, 0, 0.4, 3),
    ("Feather Light", 3, [2, 3, 3, 4], AIRY, 0, 0.3, 3),
    ("Rival Houses", 3, [2, 3, 3, 4], AIRY, 0, 0.5, 3),
    ("Fog on the Moor", 3, [3, 3, 3, 4], AIRY, 0, 0.6, 2),
    ("Lantern Night", 3, [2, 3, 3, 4], BRIGHT, 0, 0.4, 3),
    ("Harvest Fair", 4, [2, 2, 3, 3, 4], BRIGHT, 0, 0.5, 2),
    ("Storm Season", 4, [2, 2, 3, 3, 4], BRIGHT, 0, 0.6, 2),
    ("Careful Hands", 4, [2, 2, 2, 3, 3], BRIGHT, 1, 0.5, 2),
    ("Goblin Court", 4, [2, 2, 3, 3, 4], EVERY, 1, 0.6, 2),
    ("Knights' Tourney", 4, [2, 3, 3, 3, 4], EVERY, 1, 0.7, 1),
    ("Witching Hour", 5, [2, 2, 2, 2, 3], EVERY, 1, 0.6, 1),
    ("Dragon Moon", 5, [2, 2, 2, 2, 3], EVERY, 2, 0.6, 1),
    ("Midwinter", 5, [2, 2, 2, 2, 2], EVERY, 2, 0.7, 2),
    ("The Tax Collector", 5, [2, 2, 2, 2, 3], EVERY, 2, 0.8, 1),
    ("Royal Wedding", 5, [2, 2, 2, 3, 3], EVERY, 2, 0.8, 0),
    ("Master Brewer", 5, [2, 2, 2, 2, 3], EVERY, 3, 0.9, 1),
]

TRIES = 500


def template_name(day_name):
    """The level template's name: the day's words run together, without a leading "The"."""
    words = day_name.replace("'", "").split()
    return "".join(word[:1].upper() + word[1:] for word in (words[1:] if words[0] == "The" else words))


# The brewing rules, as the game has them: a type's entry keeps the place where it first went in,
# the strongest entry is the potion's effect (the earliest among equals).

def brew(herbs):
    potion = {}
    for herb in herbs:
        for magic, strength in HERBS[herb].items():
            potion[magic] = potion.get(magic, 0) + strength
    return potion


def strongest(potion):
    best = None
    for magic, strength in potion.items():
        if best is None or strength > potion[best]:
            best = magic
    return best


def matches(order, potion):
    fields = ORDERS[order]
    avoid = fields.get("avoid")
    return (strongest(potion) == fields["wants"]["asset"] and
            (avoid is None or potion.get(avoid["asset"], 0) == 0))


def planned_next(order, brewed, candidates, to_go, right):
    """The built-in player's next herb: of the combinations of `to_go` candidates in shelf order
    that make the potion right (or, aiming wrong, that do not), the first that uses the least of
    the wanted type."""
    wanted = ORDERS[order]["wants"]["asset"]
    best, least = None, math.inf
    for chosen in itertools.combinations(range(len(candidates)), to_go):
        potion = brew(brewed + [candidates[i] for i in chosen])
        if matches(order, potion) == right and potion.get(wanted, 0) < least:
            best, least = chosen[0], potion.get(wanted, 0)
    return best


def played_as_aimed(orders, flasks, shelf, right):
    """Whether the built-in player, aiming every potion right (or every one wrong), brews each
    as it aims."""
    left, sizes = list(shelf), sorted(flasks)
    for order in orders:
        size = sizes.pop(0)
        brewed = []
        while len(brewed) < size:
            pick = planned_next(order, brewed, left, size - len(brewed), right)
            if pick is None:
                return False
            brewed.append(left.pop(pick))
    return True


def draw_orders(rng, row):
    _, count, _, herbs, avoiding, _, _ = row
    open_types = {magic for herb in herbs for magic in HERBS[herb]}
    plain = [order for magic in sorted(open_types) for order in PLAIN_ORDERS[magic]]
    careful = [order for order in AVOID_ORDERS
               if {ORDERS[order]["wants"]["asset"], ORDERS[order]["avoid"]["asset"]} <= open_types]
    orders = rng.sample(careful, avoiding) + [rng.choice(plain) for _ in range(count - avoiding)]
    rng.shuffle(orders)
    # A type the day brings in is what its first customer wants.
    newest = HERBS[herbs[-1]]
    first_new = next((i for i, order in enumerate(orders) if ORDERS[order]["wants"]["asset"] in newest), None)
    if first_new is not None:
        orders.insert(0, orders.pop(first_new))
    return orders


def draw_brew(rng, order, size, herbs, mixed_share):
    """The herbs of a right brew of `size`; keen on mixed herbs as the day is."""
    right = [combo for combo in itertools.combinations_with_replacement(herbs, size)
             if matches(order, brew(combo))]
    if rng.random() < mixed_share:
        most = max(sum(len(HERBS[herb]) > 1 for herb in combo) for combo in right)
        right = [combo for combo in right if sum(len(HERBS[herb]) > 1 for herb in combo) == most]
    return list(rng.choice(right))


def draw_day(rng, row):
    _, _, flasks, herbs, _, mixed_share, spare = row
    orders = draw_orders(rng, row)
    shelf = [herb for order, size in zip(orders, sorted(flasks))
             for herb in draw_brew(rng, order, size, herbs, mixed_share)]
    # The spare herbs show first the kinds the orders left out: a wrong potion is always there to
    # be brewed, and the day shows what it brings in.
    missing = [herb for herb in herbs if herb not in shelf]
    rng.shuffle(missing)
    shelf += (missing + [rng.choice(herbs) for _ in range(spare)])[:spare]
    rng.shuffle(shelf)
    return orders, shelf


def coin_goals(orders):
    """The coins that win the day, and those for a second and a third star: every order right
    earns three, most of them two; from the third customer on a day forgives a wrong potion or
    two."""
    total = sum(ORDERS[order]["coins"] for order in orders)
    if len(orders) < 3:
        return total, (total, total)
    tens = lambda share: int(math.ceil(total * share / 10.0)) * 10
    return min(tens(0.6), total), (min(tens(0.8), total), total)


def day(row):
    """The arguments of shop.level for one row of the curve."""
    name, count, flasks, _, _, _, spare = row
    if sum(sorted(flasks)[:count]) + spare > SHELF_PLACES:
        raise ValueError(name + ": its herbs do not fit on the shelf")
    rng = random.Random(name)
    for _ in range(TRIES):
        orders, shelf = draw_day(rng, row)
        if played_as_aimed(orders, flasks, shelf, True) and played_as_aimed(orders, flasks, shelf, False):
            break
    else:
        raise ValueError(name + ": no shelf found that brewing right serves and brewing wrong misses")
    served_by = [customers.ordering(ORDERED_BY[ORDERS[order]["wants"]["asset"]], order) for order in orders]
    goal, stars = coin_goals(orders)
    bottles = [(size, LIQUIDS[i % len(LIQUIDS)]) for i, size in enumerate(flasks)]
    return served_by, bottles, shelf, goal, name, stars


# The level templates in playing order: name -> the arguments of shop.level.
DAYS = {template_name(row[0]): day(row) for row in CURVE}
