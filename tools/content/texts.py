"""The texts a player reads: collected from the content as it is written, written out as
content/strings/en.json and, from the translations kept here by their English text, one table
per language. A text the translations lack is left out of that language's table (the game then
shows it in English and warns; the test of that language names it)."""

import json
import os

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "translations")

# The fields whose strings a player reads, by the class that holds them.
PLAYER_TEXTS = {
    "TextField": ("text",),
    "ToggleButton": ("onText", "offText"),
    "OrderDataText": ("ask",),
    "MagicType": ("title",),
    "Level": ("dayName",),
    "DayWords": ("dayTitle", "namedDayTitle", "playDay", "playNamedDay", "coins", "coinsAgainstGoal", "goal",
                 "noGoal", "customersToServe", "customersLeft"),
}


def is_words(value):
    """Numbers and marks ("0", "+") read alike in every language."""
    return isinstance(value, str) and any(ch.isalpha() for ch in value)


def collect(data, found):
    """Adds the player-facing strings of a written file to `found`, in the order they appear."""
    if isinstance(data, dict):
        for field in PLAYER_TEXTS.get(data.get("type"), ()):
            if is_words(data.get(field)) and data[field] not in found:
                found.append(data[field])
        for value in data.values():
            collect(value, found)
    elif isinstance(data, list):
        for value in data:
            collect(value, found)


def load(language):
    with open(os.path.join(TRANSLATIONS, language + ".json"), encoding="utf-8") as source:
        return json.load(source)


def languages():
    return sorted(name[:-5] for name in os.listdir(TRANSLATIONS) if name.endswith(".json"))


def tables(found):
    """Each language's table of the found texts. English gives each its own wording, or the
    plural forms of a format ("{0} coins") its translations file holds."""
    result = {}
    for language in languages():
        translations = load(language)
        if language == "en":
            result[language] = {key: translations.get(key, key) for key in found}
        else:
            result[language] = {key: translations[key] for key in found if key in translations}
    return result
