"""Helpers that build the content's JSON: object trees, components, references, clips."""


def obj(name, components=(), children=(), pos=None, rot=None, scale=None, layer=None, active=None):
    tree = {"name": name}
    if layer is not None:
        tree["layer"] = layer
    if active is not None:
        tree["active"] = active
    if pos is not None:
        tree["position"] = list(pos)
    if rot is not None:
        tree["rotation"] = list(rot)
    if scale is not None:
        tree["scale"] = [scale] * 3 if isinstance(scale, (int, float)) else list(scale)
    if components:
        tree["components"] = list(components)
    if children:
        tree["children"] = list(children)
    return tree


def comp(kind, **fields):
    return {"type": kind, **fields}


def at(path):
    return {"object": path}


def asset(name):
    return {"asset": name}


def template(name):
    return {"template": name}


def call(target, operation):
    return {"target": target, "call": operation}


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
              "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        fields["pivot"] = list(pivot)
    return comp("RectTransform", **fields)


FULL = rect((0, 0), (1, 1), size=(0, 0))


# Animation clips: a track is (path, property, [(time, value), ...]); Active tracks take
# booleans.

def track(path, prop, keys, smooth=False):
    made = {"path": path, "property": prop, "keys": []}
    if smooth:
        made["interpolation"] = "Smooth"
    for time, value in keys:
        key = {"time": time}
        if prop == "Active":
            key["active"] = value
        else:
            key["value"] = list(value)
        made["keys"].append(key)
    return made


def clip(name, tracks, loop=False):
    made = {"type": "AnimationClip", "name": name, "tracks": list(tracks)}
    if loop:
        made["loop"] = True
    return made


def triggered_controller(name, states, back_to=None):
    """A state machine whose states are each entered by a trigger of their own from any state.

    `states` is a list of (state, clip or None, trigger or None); with `back_to`, a state whose
    clip ends goes on to that state.
    """
    made = {"type": "AnimatorController", "name": name, "parameters": [], "states": [],
            "transitions": []}
    for state, clip_name, trigger in states:
        entry = {"name": state}
        if clip_name:
            entry["clip"] = asset(clip_name)
        made["states"].append(entry)
        if trigger:
            made["parameters"].append({"name": trigger, "type": "Trigger"})
            made["transitions"].append({"fromAnyState": True, "to": state, "trigger": trigger})
        if back_to and trigger and state != back_to:
            made["transitions"].append({"from": state, "to": back_to, "exitTime": True})
    return made
