"""The road character's animation events that reach its controls: the back-flips jump, the
walk's feet strike the ground, the flips and the landing are heard. Added to the clips that
scripts/make-sprites.py draws (content/角色-路面/*.anim.json), keeping the events it writes; the
receiver of the sounds is AnimationTrigger on the character's root, beside its Animator.

Run by make_character.py; running it again gives the same files.
"""
import json
import os

# clip: [(time, method, argument or None)]
EVENTS = {
    # The feet meet the road when the rig is lowest: at the start and halfway through a step.
    "Walk": [(0.0, "PlayFeetSound", 1), (0.25, "PlayFeetSound", 2)],
    "HouKongFan": [(0.1, "Jump", None), (0.1, "SetVoiceSo_NewAudioPlayer_12", 13)],
    "HouKongFan_t": [(0.1, "Jump", None), (0.1, "SetVoiceSo_NewAudioPlayer_12", 13),
                     (0.6, "SetVoiceSo_NewAudioPlayer_12", 13)],
    # The forward flip is a dash along the road: heard, but it keeps to the ground.
    "QianFan": [(0.08, "SetVoiceSo_NewAudioPlayer_12", 13)],
    "Land": [(0.0, "PlayFeetSound", 3), (0.05, "PlayFeetSound", 4)],
    # The stick strikes as the arm is out: the punch and the double strike.
    "ChuQuan_l": [(0.15, "ApplyDamage", 1)],
    "DouZi": [(0.15, "ApplyDamage", 1)],
}


def _event(time, method, argument):
    e = {"time": time, "function": method}
    if argument is not None:
        e["argument"] = argument
    return e


def add_events(folder):
    """Writes EVENTS into the clips in `folder`; an event already there is kept once."""
    for clip, events in EVENTS.items():
        path = os.path.join(folder, clip + ".anim.json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        merged = list(data.get("events", []))
        for e in (_event(*row) for row in events):
            if e not in merged:
                merged.append(e)
        data["events"] = sorted(merged, key=lambda e: e["time"])
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=2)
            f.write("\n")


def receiver(components, ids):
    """The events' receiver for the character's root components (after its Animator, which is
    given an id); its speaker is the root's audio source."""
    animator = next((c for c in components if c["type"] == "Animator"), None)
    trigger = {"type": "AnimationTrigger"}
    if animator is not None:
        animator.setdefault("id", ids())
        trigger["anim"] = {"ref": animator["id"]}
    components.append(trigger)
