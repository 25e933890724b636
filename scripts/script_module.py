"""The project's scripts carry no .py suffix; this loads one as a module so another may share it."""
import importlib.machinery
import os
import types


def load(name, path):
    """The script at path as the module name, run once with its own globals."""
    path = os.fspath(path)
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module
