"""The pick-and-drag poem game template (written by write())."""


def write():
    pass
