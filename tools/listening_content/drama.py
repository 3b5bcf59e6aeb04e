"""Listening content: drama (written by write())."""


def write():
    pass
