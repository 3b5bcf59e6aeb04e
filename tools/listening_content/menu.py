"""Listening content: menu (written by write())."""


def write():
    pass
