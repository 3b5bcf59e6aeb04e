"""Listening content: player (written by write())."""


def write():
    pass
