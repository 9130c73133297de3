#!/usr/bin/python3
"""Makes the sky view's data from the star catalogue, the constellation outlines and the bright star names that the
Debian package xplanet ships (GPL-2+): resources/astronomy/sky.yaml (the sky objects and the lines of a choice of
constellations) and the description texts of resources/astronomy/texts/. Each star's constellation is the one whose
boundaries hold it, by python3-ephem. Run it again to change the choice.

    tools/sky/make_sky_data.py [/usr/share/xplanet]
"""

import json
import math
import pathlib
import re
import sys

import ephem

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/xplanet")
OUT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "astronomy"

# The constellations drawn, by the outlines' abbreviations: the well-known ones of both hemispheres.
CONSTELLATIONS = {
    "UMa": "Ursa Major", "UMi": "Ursa Minor", "Cas": "Cassiopeia", "Cyg": "Cygnus", "Lyr": "Lyra",
    "Aql": "Aquila", "Ori": "Orion", "CMa": "Canis Major", "Gem": "Gemini", "Tau": "Taurus", "Leo": "Leo",
    "Boo": "Bootes", "Vir": "Virgo", "Sco": "Scorpius", "Sgr": "Sagittarius", "Cru": "Crux", "Cen": "Centaurus",
    "Peg": "Pegasus", "And": "Andromeda", "Per": "Perseus", "Aur": "Auriga", "Car": "Carina",
}
GREEK = {"Alpha": "α", "Beta": "β", "Gamma": "γ", "Delta": "δ", "Epsilo": "ε", "Epsilon": "ε", "Zeta": "ζ",
         "Eta": "η", "Theta": "θ", "Iota": "ι", "Kappa": "κ", "Lambda": "λ", "Mu": "μ", "Nu": "ν", "Xi": "ξ",
         "Omicr": "ο", "Omicro": "ο", "Omicron": "ο", "Pi": "π", "Rho": "ρ", "Sigma": "σ", "Tau": "τ", "Upsilo": "υ",
         "Upsilon": "υ", "Phi": "φ", "Chi": "χ", "Psi": "ψ", "Omega": "ω"}
SUPERSCRIPT = str.maketrans("0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹")
# The catalogue's three-letter Bayer letters.
CATALOGUE_GREEK = {"Alp": "α", "Bet": "β", "Gam": "γ", "Del": "δ", "Eps": "ε", "Zet": "ζ", "Eta": "η", "The": "θ",
                   "Iot": "ι", "Kap": "κ", "Lam": "λ", "Mu": "μ", "Nu": "ν", "Xi": "ξ", "Omi": "ο", "Pi": "π",
                   "Rho": "ρ", "Sig": "σ", "Tau": "τ", "Ups": "υ", "Phi": "φ", "Chi": "χ", "Psi": "ψ", "Ome": "ω"}

# The names that the IAU's list of star names gives where the bright star names spell them otherwise, by designation.
IAU_NAMES = {"β Cen": "Hadar", "ε CMa": "Adhara", "σ CMa": "Unurgunite", "β Tau": "Elnath", "β UMi": "Kochab",
             "ε Peg": "Enif", "δ Leo": "Zosma", "ε Boo": "Izar", "ε Gem": "Mebsuta", "γ Lyr": "Sulafat",
             "β Vir": "Zavijava"}

SOLAR_SYSTEM = [
    ("Sun", "Sun", "Sun", "Sol", "The star at the centre of the solar system. Never look straight at it.",
     "Stjernen i midten av solsystemet. Se aldri rett på den."),
    ("Moon", "Moon", "Moon", "Månen", "The Earth's only natural satellite, about 384,000 km away.",
     "Jordens eneste naturlige måne, omtrent 384 000 km unna."),
    ("Mercury", "Mercury", "Planet", "Merkur", "The smallest planet and the nearest to the Sun.",
     "Den minste planeten og den som er nærmest sola."),
    ("Venus", "Venus", "Planet", "Venus", "The brightest planet in the sky, seen near the Sun at dawn or dusk.",
     "Den klareste planeten på himmelen, sett nær sola ved morgen- eller kveldsgry."),
    ("Mars", "Mars", "Planet", "Mars", "The red planet, half the size of the Earth.",
     "Den røde planeten, halvparten så stor som jorda."),
    ("Jupiter", "Jupiter", "Planet", "Jupiter", "The largest planet, a gas giant with dozens of moons.",
     "Den største planeten, en gasskjempe med mange måner."),
    ("Saturn", "Saturn", "Planet", "Saturn", "The gas giant with the broad rings of ice and rock.",
     "Gasskjempen med de brede ringene av is og stein."),
    ("Uranus", "Uranus", "Planet", "Uranus", "An ice giant that rolls on its side around the Sun.",
     "En iskjempe som ruller på siden rundt sola."),
    ("Neptune", "Neptune", "Planet", "Neptun", "The farthest planet, an ice giant with the strongest winds.",
     "Den fjerneste planeten, en iskjempe med de sterkeste vindene."),
    ("Pluto", "Pluto", "Planet", "Pluto", "A dwarf planet beyond Neptune, too faint to see without a telescope.",
     "En dvergplanet bortenfor Neptun, for svak til å ses uten teleskop."),
]

# The Nynorsk names and descriptions of the Sun, the Moon and the planets.
NYNORSK = {
    "Sun": ("Sol", "Stjerna i midten av solsystemet. Sjå aldri rett på ho."),
    "Moon": ("Månen", "Den einaste naturlege månen til jorda, om lag 384 000 km unna."),
    "Mercury": ("Merkur", "Den minste planeten og den som er nærast sola."),
    "Venus": ("Venus", "Den klaraste planeten på himmelen, sett nær sola ved morgon- eller kveldsgry."),
    "Mars": ("Mars", "Den raude planeten, halvparten så stor som jorda."),
    "Jupiter": ("Jupiter", "Den største planeten, ei gasskjempe med mange månar."),
    "Saturn": ("Saturn", "Gasskjempa med dei breie ringane av is og stein."),
    "Uranus": ("Uranus", "Ei iskjempe som ruller på sida rundt sola."),
    "Neptune": ("Neptun", "Den fjernaste planeten, ei iskjempe med dei sterkaste vindane."),
    "Pluto": ("Pluto", "Ein dvergplanet bortanfor Neptun, for svak til å sjåast utan teleskop."),
}


def sexagesimal(value, scale):
    """Hours or degrees into three parts that each carry the sign."""
    sign = -1 if value < 0 else 1
    value = abs(value) * scale
    whole = int(value)
    minutes = int((value - whole) * 60)
    seconds = round(((value - whole) * 60 - minutes) * 60, 1)
    if seconds >= 60:
        seconds, minutes = 0.0, minutes + 1
    if minutes >= 60:
        minutes, whole = 0, whole + 1
    return [sign * whole, sign * minutes, sign * seconds if seconds else 0.0]


def display_name(raw):
    """"Ori Chi2-62" becomes "χ² Ori", "And 51" "51 And"; proper names stay."""
    match = re.fullmatch(r"([A-Z][A-Za-z]{2}) ([A-Za-z]+)?(\d*)(?:-(\d+))?", raw.strip())
    if not match:
        return raw.strip()
    abbreviation, letter, index, flamsteed = match.groups()
    if letter and letter in GREEK:
        return f"{GREEK[letter]}{index.translate(SUPERSCRIPT)} {abbreviation}"
    if not letter and index:
        return f"{index} {abbreviation}"
    return raw.strip()


def is_designation(name):
    """Whether a name is a letter or number of a constellation ("χ² Ori", "51 And", "HR 6630"), not a proper one."""
    return bool(re.match(r"[α-ω]|\d|HR ", name))


def read_catalogue():
    stars = []
    for line in (SOURCE / "stars" / "BSC").read_text(encoding="utf-8").splitlines():
        match = re.match(r'\s*(-?[\d.]+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+"([^"]*)"\s+(\d+)', line)
        if match and not line.startswith("#"):
            stars.append((float(match[1]), float(match[2]), float(match[3]), int(match[5]), match[4]))
    return stars


def catalogue_name(entry):
    """The designation that the catalogue gives its star: "  9Alp CMa" is "α CMa", "   Mu 1Sco" "μ¹ Sco",
    " 43    Sgr" "43 Sgr"; one without is called by its number, "HR 6630"."""
    field = entry[4].ljust(10)
    flamsteed, letter, index, abbreviation = field[0:3].strip(), field[3:6].strip(), field[6].strip(), field[7:10]
    if letter in CATALOGUE_GREEK and abbreviation.strip():
        return f"{CATALOGUE_GREEK[letter]}{index.translate(SUPERSCRIPT)} {abbreviation}"
    if flamsteed and abbreviation.strip():
        return f"{flamsteed} {abbreviation}"
    return f"HR {entry[3]}"


def constellation_of(dec, ra):
    """The constellation whose boundaries hold a position of J2000, in degrees and hours."""
    star = ephem.FixedBody()
    star._ra, star._dec, star._epoch = math.radians(ra * 15), math.radians(dec), ephem.J2000
    star.compute(ephem.J2000)
    return ephem.constellation(star)


def entry_at(catalogue, dec, ra):
    """The catalogue's star nearest a position: (declination, right ascension, magnitude, HR number)."""
    return min(catalogue, key=lambda s: (s[0] - dec) ** 2 + ((s[1] - ra) * 15 * math.cos(math.radians(dec))) ** 2)


def magnitude_of(catalogue, dec, ra):
    return entry_at(catalogue, dec, ra)[2]


def abbreviation_in(name):
    """The constellation that a designation ("β Car", "51 And", "η Cen (Cen)") names, if it is one."""
    match = re.fullmatch(r"\S+ ([A-Z][A-Za-z]{2})(?: \([A-Z][A-Za-z]{2}\))?", name)
    return match[1] if match else None


def main():
    catalogue = read_catalogue()
    stars = {}  # display name -> record
    by_position = {}
    lines = {}  # abbreviation -> list of (from, to)

    def star(dec, ra, raw, abbreviation):
        # The outlines' words are loose ("Cen Eta" for two stars, "Cru Iota" for β Cru): each star goes by the
        # designation that the catalogue gives the star at its place, or by a proper name of the outlines.
        entry = entry_at(catalogue, dec, ra)
        key = entry[3]
        if key in by_position:
            return by_position[key]
        designation = catalogue_name(entry)
        name = designation if is_designation(display_name(raw)) else raw.strip()
        if name in stars:
            name = f"{name} ({abbreviation})"
        stars[name] = {"dec": dec, "ra": ra, "bayer": designation if designation[:1] in GREEK.values() else ""}
        by_position[key] = name
        return name

    for line in (SOURCE / "arcs" / "constellations").read_text(encoding="utf-8").splitlines():
        if "#" not in line or line.startswith("#"):
            continue
        figures, comment = line.split("#", 1)
        values = figures.split()
        names = comment.strip().split(",")
        if len(values) != 4 or len(names) != 2:
            continue
        # An outline names its constellation in the name of some star of the segment.
        abbreviations = [n.split()[0] for n in names if re.match(r"[A-Z][A-Za-z]{2} ", n.strip())]
        abbreviation = abbreviations[0] if abbreviations else None
        if abbreviation not in CONSTELLATIONS:
            continue
        dec1, ra1, dec2, ra2 = map(float, values)
        a = star(dec1, ra1, names[0], abbreviation)
        b = star(dec2, ra2, names[1], abbreviation)
        lines.setdefault(abbreviation, []).append((a, b))

    # The bright stars that no line reaches, under their names.
    for line in (SOURCE / "markers" / "brightStars").read_text(encoding="utf-8").splitlines():
        match = re.match(r'\s*(-?[\d.]+)\s+(-?[\d.]+)\s+"([^"]+)"', line)
        # A name of blanks marks no star of its own: the catalogue's entry there is a nova at its outburst.
        if match and match[3].strip():
            dec, ra, name = float(match[1]), float(match[2]), match[3].strip()
            near = [n for n, s in stars.items() if abs(s["dec"] - dec) < 0.02 and abs(s["ra"] - ra) < 0.003]
            if near:
                # The names' list has the finer position.
                stars[near[0]].update(dec=dec, ra=ra)
                if not is_designation(name) and is_designation(near[0]):
                    stars[name] = stars.pop(near[0])
                    for abbreviation, segments in lines.items():
                        lines[abbreviation] = [(name if a == near[0] else a, name if b == near[0] else b)
                                               for a, b in segments]
            else:
                # A letter goes as the catalogue writes it ("γ Vel" is its γ² Vel).
                designation = catalogue_name(entry_at(catalogue, dec, ra))
                if is_designation(name):
                    name = designation
                if name not in stars:
                    stars[name] = {"dec": dec, "ra": ra,
                                   "bayer": designation if designation[:1] in GREEK.values() else ""}

    # The outlines name a star or two after a constellation that does not hold them: those go by their number in the
    # catalogue instead.
    for name in list(stars):
        record = stars[name]
        abbreviation = abbreviation_in(name)
        if abbreviation and abbreviation != constellation_of(record["dec"], record["ra"])[0]:
            number = f"HR {entry_at(catalogue, record['dec'], record['ra'])[3]}"
            stars[number] = dict(stars.pop(name), bayer="")
            for key, segments in lines.items():
                lines[key] = [(number if a == name else a, number if b == name else b) for a, b in segments]

    # Proper names as the IAU spells them.
    for name in list(stars):
        iau = IAU_NAMES.get(stars[name]["bayer"])
        if iau and iau != name and not is_designation(name):
            stars[iau] = stars.pop(name)
            for key, segments in lines.items():
                lines[key] = [(iau if a == name else a, iau if b == name else b) for a, b in segments]

    bodies = []
    texts = {"en-US": {}, "nb-NO": {}, "nn-NO": {}}
    for asset, name, kind, name_nb, about, about_nb in SOLAR_SYSTEM:
        body_type = asset if asset in ("Sun", "Moon") else asset
        template = {"Sun": "AstronomySun", "Saturn": "AstronomySaturn"}.get(asset, "AstronomyPlanet")
        bodies.append({"name": asset, "bodyName": name, "bodyType": body_type, "bodyTemplate": template,
                       "isRotate": True, "rotationBias": [0, 0, 0]})
        kind_en = {"Sun": "Star", "Moon": "Moon", "Planet": "Planet"}[kind] if asset != "Pluto" else "Dwarf planet"
        kind_nb = {"Sun": "Stjerne", "Moon": "Måne", "Planet": "Planet"}[kind] if asset != "Pluto" else "Dvergplanet"
        texts["en-US"][asset + "Type"], texts["nb-NO"][asset + "Type"] = kind_en, kind_nb
        texts["en-US"][asset + "About"], texts["nb-NO"][asset + "About"] = about, about_nb
        texts["nb-NO"][asset + "Name"] = name_nb
        texts["nn-NO"][asset + "Type"] = kind_nb
        texts["nn-NO"][asset + "Name"], texts["nn-NO"][asset + "About"] = NYNORSK[asset]
    used = set()
    for name in sorted(stars, key=lambda n: magnitude_of(catalogue, stars[n]["dec"], stars[n]["ra"])):
        record = stars[name]
        record["constellation"] = constellation_of(record["dec"], record["ra"])[1]
        asset = "Star" + re.sub(r"[^A-Za-z0-9]", "", name.encode("ascii", "ignore").decode()) or "Star"
        while asset in used:
            asset += "X"
        used.add(asset)
        record["asset"] = asset
        magnitude = magnitude_of(catalogue, record["dec"], record["ra"])
        ra, dec = sexagesimal(record["ra"], 1), sexagesimal(record["dec"], 1)
        bodies.append({"name": asset, "bodyName": name, "bodyType": "Star", "bodyTemplate": "AstronomyStar", "isRotate": True,
                       "constellationName": record["constellation"], "bayerDesignation": record["bayer"],
                       "rightAscension": ra, "declinaison": dec, "magnitude": magnitude})
        where_en = f" in {record['constellation']}" if record["constellation"] else ""
        where_nb = f" i {record['constellation']}" if record["constellation"] else ""
        texts["en-US"][asset + "Type"], texts["nb-NO"][asset + "Type"] = "Star" + where_en, "Stjerne" + where_nb
        texts["nn-NO"][asset + "Type"] = "Stjerne" + where_nb
        sign = "−" if record["dec"] < 0 else "+"
        position = f"{abs(ra[0])} h {abs(ra[1])} min, {sign}{abs(dec[0])}° {abs(dec[1])}′"
        texts["en-US"][asset + "About"] = f"Apparent magnitude {magnitude:.2f}. Right ascension and declination " \
                                          f"{position}."
        texts["nb-NO"][asset + "About"] = f"Tilsynelatende størrelsesklasse {magnitude:.2f}".replace(".", ",") + \
                                          f". Rektascensjon og deklinasjon {position}."
        texts["nn-NO"][asset + "About"] = f"Tilsynelatande storleiksklasse {magnitude:.2f}".replace(".", ",") + \
                                          f". Rektascensjon og deklinasjon {position}."

    constellations = []
    for abbreviation, full in CONSTELLATIONS.items():
        joints = {}
        for a, b in lines.get(abbreviation, []):
            joints.setdefault(a, []).append(b)
        constellations.append({"constellationsName": full,
                               "starJoints": [{"star": s, "joints": j} for s, j in joints.items()]})

    labels = {"en-US": {"key_StarType": "Kind", "key_PlanetType": "Kind", "key_SunType": "Kind",
                        "key_MoonType": "Kind", "key_Type": "Kind", "key_StarAbout": "About",
                        "key_PlanetAbout": "About", "key_SunAbout": "About", "key_MoonAbout": "About",
                        "key_About": "About"},
              "nb-NO": {"key_StarType": "Slag", "key_PlanetType": "Slag", "key_SunType": "Slag",
                        "key_MoonType": "Slag", "key_Type": "Slag", "key_StarAbout": "Om",
                        "key_PlanetAbout": "Om", "key_SunAbout": "Om", "key_MoonAbout": "Om", "key_About": "Om"}}
    labels["nn-NO"] = labels["nb-NO"]

    OUT.joinpath("texts").mkdir(parents=True, exist_ok=True)
    for culture, table in texts.items():
        table.update(labels[culture])
        OUT.joinpath("texts", culture + ".json").write_text(
            json.dumps(dict(sorted(table.items())), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    header = ("# Made by tools/sky/make_sky_data.py from xplanet's Bright Star Catalogue, constellation outlines and\n"
              "# bright star names (GPL-2+). The Sun, the Moon and the planets come first, then the stars, brightest\n"
              "# first; right ascension is in hours, minutes and seconds, declination in degrees, minutes and seconds.\n")
    with OUT.joinpath("sky.yaml").open("w", encoding="utf-8") as out:
        out.write(header + "bodies:\n")
        for body in bodies:
            out.write("  - " + json.dumps(body, ensure_ascii=False) + "\n")
        out.write("constellations:\n")
        for constellation in constellations:
            out.write("  - " + json.dumps(constellation, ensure_ascii=False) + "\n")
    print(f"{len(bodies)} bodies, {sum(len(l) for l in lines.values())} lines", file=sys.stderr)


if __name__ == "__main__":
    main()
