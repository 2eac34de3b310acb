#!/usr/bin/python3
"""What a Windows screen reader reads of one catalogue window, under Wine, against the GTK walk.

    msaa.py WALKER KATALOG.EXE NAME

Runs KATALOG.EXE --msaa under Wine (the Windows build's catalogue), prints every control that takes
the focus with its name, role, state and where the name comes from (the accessibility object, or the
label rule of the Windows screen readers), and fails when one has no name. When OV_LINUX_BUILD names
the Linux build, the same window is walked on GTK and the names of the two lists must agree (the
status line's text among them); a difference that comes from the platform is listed with its reason
and does not fail. Check boxes and radio items must also be read with the same role and checked
state on both.
Exit 0 when all holds, 1 otherwise.
"""
import collections
import json
import os
import subprocess
import sys
import tempfile

# Differences between the lists that come from the platforms, each with the reason printed beside it:
# (role on the side that has it, name or None for any) -> reason. The side is "gtk" or "msw".
PLATTFORM = {}


MENUE_ROLLEN = ("menu", "menu item", "check menu item", "radio menu item")


def knoten(n, vorfahren=()):
    yield n, vorfahren
    for k in n.get("children", []):
        yield from knoten(k, vorfahren + (n,))


def gtk_liste(doc):
    """The controls a screen reader reaches on GTK: counted by the walker, on the screen or in the
    menu bar's menus, not the items of a drop-down list (Windows keeps them inside the list); and
    the status line where it shows."""
    liste = []
    for fenster in doc["walks"][0]["windows"]:
        for n, vorfahren in knoten(fenster):
            if n["role"] == "status bar":
                # Not on the Tab key's way, but what the status-line command reads.
                if "showing" in n["states"]:
                    liste.append((n["role"], " ".join(n["name"].split())))
                continue
            menue = n["role"] in MENUE_ROLLEN
            if not n.get("counted") or ("showing" not in n["states"] and not menue):
                continue
            if menue and any(v["role"] == "combo box" for v in vorfahren):
                continue
            name = n["name"].strip()
            if not name:
                labels = [t["name"] for t in n.get("relations", {}).get("labelled-by", []) if t["name"].strip()]
                name = labels[0].strip() if labels else ""
            liste.append((n["role"] + ("" if "editable" in n["states"] or n["role"] != "text" else " read-only"),
                          " ".join(name.split())))
    return liste


def msaa_liste(doc):
    liste = []
    for fenster in doc["windows"]:
        for n, vorfahren in knoten(fenster):
            if n is fenster or n["class"] == "menu bar":
                continue
            if n["class"] == "msctls_statusbar32" and "invisible" in n["states"]:
                continue  # a status line that cannot be seen is not read as one
            liste.append((n["role"], " ".join(n["name"].split())))
    return liste


def drucken(doc):
    for fenster in doc["windows"]:
        print("window %s %r" % (fenster["role"] or fenster["class"], fenster["name"]))
        for n, vorfahren in knoten(fenster):
            if n is fenster:
                continue
            zeile = "  " * len(vorfahren) + "%s %r [%s] (%s%s)" % (
                n["role"] or n["class"], n["name"], " ".join(n["states"]), n["class"],
                ", " + n["source"] if n["source"] else "")
            if n["label"] and n["source"] != "label rule":
                zeile += " label rule: %r" % n["label"]
            if n["note"]:
                zeile += " -- " + n["note"]
            if n["unnamed"]:
                zeile += "   <-- UNNAMED"
            print(zeile)


def vergleichen(gtk, msw):
    """Names on one side only; a name that both read counts once per control."""
    g = collections.Counter(name for _, name in gtk)
    m = collections.Counter(name for _, name in msw)
    fehler, erklaert = [], []
    for seite, liste, mehr in (("gtk", gtk, g - m), ("msw", msw, m - g)):
        for rolle, name in liste:
            if mehr[name] <= 0:
                continue
            mehr[name] -= 1
            grund = PLATTFORM.get((seite, rolle, name)) or PLATTFORM.get((seite, rolle, None))
            text = "%s only: %s %r" % ("GTK" if seite == "gtk" else "Windows", rolle, name)
            (erklaert if grund else fehler).append(text + (" (%s)" % grund if grund else ""))
    return fehler, erklaert


SCHALTER_ROLLEN = ("check box", "radio button")
# Role texts that Wine words otherwise than GTK (and Windows itself).
MSAA_ROLLEN = {"check button": "check box"}


def schalter(doc, gtk):
    """Check boxes and radio items as (role, name, checked): a screen reader announces what they
    are and whether they are checked."""
    fenster = doc["walks"][0]["windows"] if gtk else doc["windows"]
    rolle = (lambda r: r) if gtk else (lambda r: MSAA_ROLLEN.get(r, r))
    return collections.Counter(
        (rolle(n["role"]), " ".join(n["name"].split()), "checked" in n["states"])
        for f in fenster for n, _ in knoten(f)
        if rolle(n["role"]) in SCHALTER_ROLLEN and (not gtk or (n.get("counted") and "showing" in n["states"])))


def schalter_vergleichen(gtk, msw):
    """A check box or radio item read on one side with another role or checked state than on the other."""
    fehler = []
    for seite, mehr in (("GTK", gtk - msw), ("Windows", msw - gtk)):
        for (rolle, name, haken), anzahl in sorted(mehr.items()):
            fehler += ["%s only: %s %r %s" % (seite, rolle, name, "checked" if haken else "not checked")] * anzahl
    return fehler


def main():
    walker, katalog, name = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as tmp:
        r = subprocess.run(["wine", katalog, "--msaa", "msaa.json", name], cwd=tmp, capture_output=True,
                           text=True, timeout=240)
        pfad = os.path.join(tmp, "msaa.json")
        if r.returncode != 0 or not os.path.exists(pfad):
            print("the Windows catalogue gave no reading (exit %d)" % r.returncode)
            print(r.stdout[-3000:], r.stderr[-3000:])
            return 1
        with open(pfad, encoding="utf-8") as f:
            doc = json.load(f)
        drucken(doc)
        print("a11y (MSAA): %d focusable, %d unnamed" % (doc["focusable"], doc["unnamed"]))
        ok = doc["unnamed"] == 0

        linux = os.environ.get("OV_LINUX_BUILD", "")
        gtk_katalog = os.path.join(linux, "bin", "ov_fensterkatalog") if linux else ""
        if not gtk_katalog or not os.access(gtk_katalog, os.X_OK) or not walker or not os.access(walker, os.X_OK):
            print("no GTK walk to compare with (OV_LINUX_BUILD and the walker are needed)")
            return 0 if ok else 1
        heim = os.path.join(tmp, "heim")
        os.makedirs(heim)
        env = dict(os.environ, APPDATA=heim, XDG_CONFIG_HOME=heim, LANG="C.UTF-8")
        env.pop("DISPLAY", None)
        gtk_json = os.path.join(tmp, "gtk.json")
        subprocess.run([walker, "--settle", "1", "--json", gtk_json, "--", gtk_katalog, name], env=env,
                       capture_output=True, text=True, timeout=240)
        if not os.path.exists(gtk_json):
            print("the GTK walk gave no reading")
            return 1
        with open(gtk_json, encoding="utf-8") as f:
            gtk_doc = json.load(f)
        gtk = gtk_liste(gtk_doc)
        fehler, erklaert = vergleichen(gtk, msaa_liste(doc))
        schalter_fehler = schalter_vergleichen(schalter(gtk_doc, True), schalter(doc, False))
        for e in erklaert:
            print("platform: " + e)
        for e in fehler:
            print("differs: " + e)
        for e in schalter_fehler:
            print("role or state differs: " + e)
        print("names against GTK: %d in common, %d differences from the platform, %d other differences"
              % (len(gtk) - sum(1 for e in fehler + erklaert if e.startswith("GTK")), len(erklaert), len(fehler)))
        print("check boxes and radio items read otherwise than on GTK: %d" % len(schalter_fehler))
        return 0 if ok and not fehler and not schalter_fehler else 1


if __name__ == "__main__":
    sys.exit(main())
