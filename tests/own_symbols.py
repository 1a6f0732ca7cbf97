#!/usr/bin/env python3
"""Fails when an object file defines an external symbol outside one namespace.

A function that an object built for AVX2 defines as weak (an inline function
emitted unoptimised, say) may be the copy the linker keeps for every caller,
on any processor; so such an object must define only names of its own.

Usage: own_symbols.py --nm NM --namespace norvale::runs::avx2 OBJECT...
"""
import argparse
import re
import subprocess
import sys

from nm_checks import listed_names, verdict


# mingw-w64 reaches a variable of another object (the stack protector's
# guard) through a pointer each object defines alike: data, never code.
# 32-bit x86 code finds its own address through thunks the compiler emits
# alike in every object, a move and a return built for any processor.
COMPILERS_OWN = (".refptr.", "__x86.get_pc_thunk.")


def own_name(namespace):
    """The Itanium ABI's names of entities in the namespace, of its classes'
    members (const, volatile or reference-qualified ones included), and of
    those local to its functions."""
    nested = "".join(f"{len(part)}{part}" for part in namespace.split("::"))
    return re.compile(f"_ZZ*N[rVKRO]*{nested}")


def demangled(name):
    return subprocess.run(["c++filt", name], check=True, capture_output=True, text=True).stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", required=True)
    parser.add_argument("--namespace", required=True)
    parser.add_argument("objects", nargs="+")
    options = parser.parse_args()
    own = own_name(options.namespace)
    strangers = []
    for path in options.objects:
        names = listed_names(options.nm, path, "--defined-only", "--extern-only")
        if not names:
            strangers.append(f"{path}: defines nothing, so it is not the object meant")
        # AddressSanitizer marks each global with an indicator named after it.
        names = [name.removeprefix("__odr_asan.") for name in names]
        strangers += [f"{path}: {demangled(name)}" for name in names
                      if not own.match(name) and not name.startswith(COMPILERS_OWN)]
    return verdict(strangers, f"defined outside {options.namespace}",
                   f"{len(options.objects)} objects define only names in {options.namespace}")


if __name__ == "__main__":
    sys.exit(main())
