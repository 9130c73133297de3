#!/usr/bin/python3
"""Writes the positions that the sky view's calculator is held to: the Sun, the Moon, the planets, Pluto and three
bright stars, seen from four places at four moments. Computed once with python3-ephem, a full ephemeris, and kept in the tests'
data; run it again only to change the cases.

    tools/sky/reference_positions.py > tests/modules/astronomy/reference_positions.json
"""

import json
import math

import ephem

PLACES = {"Oslo": (59.9139, 10.7522), "Sydney": (-33.8688, 151.2093), "Tromsø": (69.6492, 18.9553),
          "Quito": (-0.1807, -78.4678)}
MOMENTS = ["2026-03-20 21:00:00", "2024-12-21 06:30:00", "2025-06-21 23:45:00", "2028-09-02 12:10:00"]
PLANETS = {"Sun": ephem.Sun, "Moon": ephem.Moon, "Mercury": ephem.Mercury, "Venus": ephem.Venus, "Mars": ephem.Mars,
           "Jupiter": ephem.Jupiter, "Saturn": ephem.Saturn, "Uranus": ephem.Uranus, "Neptune": ephem.Neptune,
           "Pluto": ephem.Pluto}
# Right ascension and declination at J2000, as the sky's data gives them.
STARS = {"Sirius": ("6:45:08.9", "-16:42:58"), "Vega": ("18:36:56.3", "38:47:01"),
         "Betelgeuse": ("5:55:10.3", "7:24:25")}


def horizontal(body, observer):
    body.compute(observer)
    return {"altitude": round(math.degrees(body.alt), 4), "azimuth": round(math.degrees(body.az), 4)}


def main():
    cases = []
    for place, (latitude, longitude) in PLACES.items():
        for moment in MOMENTS:
            observer = ephem.Observer()
            observer.lat, observer.lon = str(latitude), str(longitude)
            observer.elevation = 0
            observer.pressure = 0  # no refraction: the calculator has none
            observer.date = moment
            bodies = {name: horizontal(make(), observer) for name, make in PLANETS.items()}
            for name, (ra, dec) in STARS.items():
                star = ephem.FixedBody()
                star._ra, star._dec, star._epoch = ra, dec, ephem.J2000
                bodies[name] = dict(horizontal(star, observer), ra=ra, dec=dec)
            cases.append({"place": place, "latitude": latitude, "longitude": longitude,
                          "moment": moment.replace(" ", "T") + "Z", "bodies": bodies})
    print(json.dumps(cases, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    main()
