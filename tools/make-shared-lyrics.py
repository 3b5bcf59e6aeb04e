#!/usr/bin/env python3
"""Voices the narration fixture of tests/fixtures/shared line by line (scripts/make-audio.sh),
joins the lines into one clip with a pause after each, and writes the timed lyric text with the
starts and lengths taken from the clips: 音频/静夜思.wav, 静夜思.txt and the malformed copy
静夜思-坏.txt (its second line's timing unreadable). Also writes 跟读.wav (a child reading along:
one voiced word, loud enough). Run from the repository root."""
import os
import subprocess
import tempfile
import wave

ROOT = os.path.join("tests", "fixtures", "shared")
LINES = [("床前明月光，", "chuang2 qian2 ming2 yue4 guang1"),
         ("疑是地上霜。", "yi2 shi4 di4 shang4 shuang1"),
         ("举头望明月，", "ju3 tou2 wang4 ming2 yue4"),
         ("低头思故乡。", "di1 tou2 si1 gu4 xiang1")]
PAUSE = 0.8  # seconds after each line


def stamp(t):
    m, s = divmod(t, 60)
    return "%02d:%05.2f" % (int(m), s)


def voice(out, text):
    subprocess.run(["scripts/make-audio.sh", out, text], check=True, stdout=subprocess.DEVNULL)


with tempfile.TemporaryDirectory() as tmp:
    frames, rate, texts, t = b"", None, [], 0.0
    for i, (words, pinyin) in enumerate(LINES):
        path = os.path.join(tmp, "%d.wav" % i)
        voice(path, pinyin)
        with wave.open(path) as w:
            rate = rate or w.getframerate()
            assert w.getframerate() == rate and w.getnchannels() == 1 and w.getsampwidth() == 2
            data = w.readframes(w.getnframes())
        length = len(data) / 2 / rate
        texts.append("[%s=%s]%s" % (stamp(t), stamp(length), words))
        pause = b"\x00\x00" * int(PAUSE * rate)
        frames += data + pause
        t += length + PAUSE
    with wave.open(os.path.join(ROOT, "音频", "静夜思.wav"), "wb") as w:
        w.setnchannels(1), w.setsampwidth(2), w.setframerate(rate)
        w.writeframes(frames)
    with open(os.path.join(ROOT, "静夜思.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(texts) + "\n")
    bad = list(texts)
    bad[1] = "[00:0x.xx=" + bad[1].split("=", 1)[1]
    with open(os.path.join(ROOT, "静夜思-坏.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(bad) + "\n")
voice(os.path.join(ROOT, "跟读.wav"), "ming2 yue4 guang1")
