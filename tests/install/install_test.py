#!/usr/bin/env python3
"""Tests of the tutor installed as a desktop application.

    install_test.py <case> <build folder> <artifact folder>

Cases:
  installed-files   `cmake --install` into a temporary DESTDIR puts exactly the
                    product's files under the prefix; the desktop entry passes
                    desktop-file-validate, the AppStream file passes
                    appstreamcli validate --no-net, both name what was
                    installed, and every theme icon has its folder's size
  installed-window  the installed executable, with the installed share folder
                    among the system data folders, opens its window, draws
                    the home screen, takes its icon from the installed theme
                    and carries the window class its launcher names
  debian-package    `cpack -G DEB` packs exactly the installed files, in the
                    education section, and its Depends names the package of
                    every library the executable links

Exit status 0 on success, 1 on failure, 77 (skip) when a tool the case needs
(Xvfb, desktop-file-validate, appstreamcli, dpkg-shlibdeps) is missing.
"""

import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import xwindow as xw  # noqa: E402  (shared with the real-window tests)

SKIP = 77
APPLICATION_ID = "org.velmora.typing.tutor"
PREFIX = "/usr"
ICON_SIZES = (32, 48, 64, 128, 256)
DESKTOP_ENTRY = f"share/applications/{APPLICATION_ID}.desktop"
METAINFO = f"share/metainfo/{APPLICATION_ID}.metainfo.xml"
# Everything a user gets, relative to the prefix; nothing of the tests, tools
# or benchmarks may be among it.
PRODUCT_FILES = {
    "bin/velmora",
    DESKTOP_ENTRY,
    METAINFO,
    f"share/icons/hicolor/scalable/apps/{APPLICATION_ID}.svg",
    *(f"share/icons/hicolor/{n}x{n}/apps/{APPLICATION_ID}.png" for n in ICON_SIZES),
}
STEP_TIMEOUT = 900
WINDOW_TIMEOUT = 90
DRAWN_TIMEOUT = 120
EXIT_TIMEOUT = 30


class Skip(Exception):
    """A tool this case needs is not installed."""


def check(condition, message):
    if not condition:
        raise xw.Failure(message)


def need(program):
    if shutil.which(program) is None:
        raise Skip(f"{program} not found")


def run(args, env=None, cwd=None):
    """Runs a command; its output, or a failure naming the command."""
    done = subprocess.run(args, env=env, cwd=cwd, capture_output=True, text=True,
                          timeout=STEP_TIMEOUT, check=False)
    if done.returncode != 0:
        raise xw.Failure(f"{' '.join(args)} failed ({done.returncode}):\n"
                         f"{done.stdout}{done.stderr}".rstrip())
    return done.stdout


def install(build, destdir):
    """Installs the build under PREFIX inside `destdir`; returns that root."""
    run(["cmake", "--install", build, "--prefix", PREFIX],
        env=dict(os.environ, DESTDIR=destdir))
    return destdir + PREFIX


def files_under(root):
    """Every file and link under `root`, as paths relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        found.update(os.path.relpath(os.path.join(folder, name), root) for name in names)
    return found


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def installed_files(build, home, artifacts):
    need("desktop-file-validate")
    need("appstreamcli")
    root = install(build, os.path.join(home, "destdir"))
    found = files_under(root)
    check(found == PRODUCT_FILES,
          f"installed files differ: missing {sorted(PRODUCT_FILES - found)}, "
          f"unexpected {sorted(found - PRODUCT_FILES)}")

    entry_path = os.path.join(root, DESKTOP_ENTRY)
    # The validators print hints as well as errors: only the status counts.
    run(["desktop-file-validate", entry_path])
    run(["appstreamcli", "validate", "--no-net", os.path.join(root, METAINFO)])

    # The launcher must start the installed program and show the installed icon.
    entry = desktop_entry(entry_path)
    program = entry.get("Exec", "").split()[:1]
    check(program and f"bin/{program[0]}" in found,
          f"Exec {entry.get('Exec')!r} names no installed program")
    icon = entry.get("Icon")
    check(f"share/icons/hicolor/scalable/apps/{icon}.svg" in found,
          f"Icon {icon!r} names no installed theme icon")

    component = ET.parse(os.path.join(root, METAINFO)).getroot()
    check(component.findtext("id") == APPLICATION_ID,
          f"metainfo id is {component.findtext('id')!r}, not {APPLICATION_ID}")
    launchable = component.findtext("launchable[@type='desktop-id']")
    check(launchable == os.path.basename(DESKTOP_ENTRY),
          f"metainfo launches {launchable!r}, not the installed desktop entry")

    for n in ICON_SIZES:
        path = os.path.join(root, f"share/icons/hicolor/{n}x{n}/apps/{APPLICATION_ID}.png")
        size = png_size(path)
        check(size == (n, n), f"the {n}x{n} icon is {size[0]} x {size[1]} pixels")
    svg = ET.parse(os.path.join(root, f"share/icons/hicolor/scalable/apps/{APPLICATION_ID}.svg"))
    check(svg.getroot().tag == "{http://www.w3.org/2000/svg}svg", "the scalable icon is no SVG")


def net_wm_icon_sizes(env, window):
    """The sizes listed in the window's _NET_WM_ICON, e.g. {(32, 32), (48, 48)}."""
    listing = xw.window_property(env, window, "_NET_WM_ICON")
    return {(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", listing)}


def installed_window(build, home, artifacts):
    root = install(build, os.path.join(home, "destdir"))
    with xw.private_display() as display:
        env = xw.private_environment(display, os.path.join(home, "home"))
        # As a package installs it: the program's share folder is searched
        # for the icon theme before the system's.
        system = os.environ.get("XDG_DATA_DIRS", "/usr/local/share:/usr/share")
        env["XDG_DATA_DIRS"] = os.pathsep.join([os.path.join(root, "share"), system])
        with xw.Product(os.path.join(root, "bin/velmora"), env,
                        os.path.join(artifacts, "velmora.log")) as product:
            window = xw.find_window(env, timeout=WINDOW_TIMEOUT)
            frame, _ = xw.wait_until_drawn(env, window, timeout=DRAWN_TIMEOUT, settle=2.0)
            xw.save_png(env, "root", os.path.join(artifacts, "installed-window.png"))
            check(not frame.is_blank(), "the window is blank")

            # Only the theme has icons larger than the built-in 32 x 32 one
            # (GTK hands the window system sizes up to 128 x 128).
            sizes = net_wm_icon_sizes(env, window)
            check(any(width > 32 for width, _ in sizes),
                  f"the window icon is not the installed theme's (sizes {sorted(sizes)})")
            # WM_CLASS(STRING) = "instance", "class": the launcher's
            # StartupWMClass must match the class for the window to group with it.
            wm_class = re.findall(r'"([^"]*)"', xw.window_property(env, window, "WM_CLASS"))
            startup = desktop_entry(os.path.join(root, DESKTOP_ENTRY)).get("StartupWMClass")
            check(startup in wm_class, f"window class {wm_class} does not hold {startup!r}")

            xw.press(env, window, "ctrl+w")
            status = product.wait_exit(EXIT_TIMEOUT)
            check(status == 0, f"after Ctrl+W the process ended with status {status}")


def package_of(library_path):
    """The Debian package that owns a library file (merged /usr or not)."""
    real = os.path.realpath(library_path)
    candidates = [library_path, real]
    for path in list(candidates):
        if path.startswith("/usr/lib/"):
            candidates.append(path[len("/usr"):])
        elif path.startswith("/lib/"):
            candidates.append("/usr" + path)
    for path in candidates:
        done = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True,
                              check=False)
        if done.returncode == 0:
            return done.stdout.split(":", 1)[0].split(",")[0].strip()
    raise xw.Failure(f"no Debian package owns {library_path}")


def linked_library_packages(executable):
    """The packages of the libraries the executable names as NEEDED."""
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]",
                        run(["readelf", "-d", executable]))
    resolved = dict(re.findall(r"^\s*(\S+) => (\S+)", run(["ldd", executable]), re.MULTILINE))
    check(needed, f"{executable} names no libraries")
    return {soname: package_of(resolved[soname]) for soname in needed}


def debian_package(build, home, artifacts):
    need("dpkg-shlibdeps")
    root = install(build, os.path.join(home, "destdir"))
    out = os.path.join(home, "package")
    run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out])
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    check(len(debs) == 1, f"cpack made {debs}, not one .deb")
    deb = os.path.join(out, debs[0])
    shutil.copy(deb, artifacts)

    # dpkg-deb -c lists "mode owner/group size date time ./path"; folders end in "/".
    listed = {line.split(maxsplit=5)[5].split(" -> ")[0]
              for line in run(["dpkg-deb", "-c", deb]).splitlines()}
    packed = {os.path.relpath(path[1:], PREFIX) for path in listed if not path.endswith("/")}
    installed = files_under(root)
    check(packed == installed,
          f"the package holds {sorted(packed - installed)} beyond the installed files "
          f"and lacks {sorted(installed - packed)}")

    fields = {name: run(["dpkg-deb", "-f", deb, name]).strip()
              for name in ("Package", "Section", "Description", "Depends")}
    check(fields["Package"] == "velmora", f"the package is named {fields['Package']!r}")
    check(fields["Section"] == "education", f"the section is {fields['Section']!r}")
    check(len(fields["Description"].splitlines()) > 1,
          f"the description has no long part: {fields['Description']!r}")
    depends = {re.split(r"[\s(]", alternative.strip())[0]
               for relation in fields["Depends"].split(",") for alternative in relation.split("|")}
    for soname, package in linked_library_packages(os.path.join(root, "bin/velmora")).items():
        check(package in depends, f"Depends lacks {package} (for {soname}): {fields['Depends']}")


CASES = {
    "installed-files": installed_files,
    "installed-window": installed_window,
    "debian-package": debian_package,
}


def main(argv):
    if len(argv) != 4 or argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, build, artifacts = argv[1], argv[2], os.path.join(argv[3], argv[1])
    os.makedirs(artifacts, exist_ok=True)
    started = time.monotonic()
    try:
        # WebKit's helper processes may still write their caches for a moment
        # after the window closes.
        with tempfile.TemporaryDirectory(prefix="velmora-install-",
                                         ignore_cleanup_errors=True) as home:
            CASES[case](build, home, artifacts)
    except (Skip, xw.XvfbMissing) as missing:
        print(f"skipped: {missing}")
        return SKIP
    except xw.Failure as failure:
        print(f"FAILED {case}: {failure} (artifacts in {artifacts})")
        return 1
    print(f"passed {case} in {time.monotonic() - started:.1f} s (artifacts in {artifacts})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
