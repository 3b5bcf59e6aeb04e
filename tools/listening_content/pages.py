"""Listening content: pages (written by write())."""


def write():
    pass
