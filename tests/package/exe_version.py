"""exe_version.py EXE: prints the file version of EXE's version resource as a.b.c.d,
or "none" when it has none."""

import struct
import sys

data = open(sys.argv[1], "rb").read()
key = "VS_VERSION_INFO".encode("utf-16-le")
at = data.find(key)
# VS_FIXEDFILEINFO follows the key, starting with its signature.
signature = data.find(struct.pack("<I", 0xFEEF04BD), at) if at >= 0 else -1
if signature < 0 or signature - at > 64:
    print("none")
    sys.exit(0)
ms, ls = struct.unpack_from("<II", data, signature + 8)
print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
