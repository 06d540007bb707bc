"""A hand-drawn outline of the two sample quarters (Aveiro's canals, Porto's riverside) for the stand-in's
map tiles, the walks that the sample games follow through them, and the NMEA replay of game 1's walk.

Coordinates are (latitude, longitude) in degrees, drawn for this app by eye: close enough to read as
the places, not a survey.
"""

import math

# Aveiro -----------------------------------------------------------------------------------------------

AVEIRO_RIA = [(40.6700, -8.7000), (40.6700, -8.6660), (40.6560, -8.6650), (40.6500, -8.6668),
              (40.6450, -8.6665), (40.6400, -8.6680), (40.6300, -8.6700), (40.6200, -8.6720),
              (40.6200, -8.7000)]
AVEIRO_SALINAS = [(40.6500, -8.6655), (40.6500, -8.6600), (40.6452, -8.6598), (40.6448, -8.6652)]
AVEIRO_PARQUE = [(40.6382, -8.6548), (40.6382, -8.6508), (40.6352, -8.6503), (40.6348, -8.6543)]
AVEIRO_CANAL_CENTRAL = [(40.6450, -8.6662), (40.6440, -8.6590), (40.6430, -8.6570), (40.6418, -8.6550),
                        (40.6412, -8.6536), (40.6408, -8.6500), (40.6404, -8.6470), (40.6402, -8.6440)]
AVEIRO_CANAL_SAO_ROQUE = [(40.6440, -8.6590), (40.6460, -8.6590), (40.6480, -8.6582), (40.6510, -8.6570),
                          (40.6540, -8.6565)]
AVEIRO_CANAL_PIRAMIDES = [(40.6440, -8.6590), (40.6436, -8.6625), (40.6438, -8.6663)]
AVEIRO_RAIL = [(40.6600, -8.6362), (40.6437, -8.6386), (40.6300, -8.6405), (40.6200, -8.6420)]

# Walks: each passes its game's markers in playing order.
WALK_AVEIRO_CANAIS = [
    (40.64362, -8.63961), (40.64330, -8.64120), (40.64280, -8.64500), (40.64230, -8.64900),
    (40.64190, -8.65200), (40.64150, -8.65330), (40.64106, -8.65359), (40.64150, -8.65500),
    (40.64200, -8.65620), (40.64268, -8.65736), (40.64200, -8.65620), (40.64150, -8.65500),
    (40.64106, -8.65359), (40.64030, -8.65250), (40.63927, -8.65086), (40.63800, -8.65150),
    (40.63680, -8.65280),
]
WALK_AVEIRO_SAL = [
    (40.64125, -8.65378), (40.64160, -8.65440), (40.64195, -8.65520), (40.64280, -8.65640),
    (40.64330, -8.65720), (40.64430, -8.65940), (40.64470, -8.66010), (40.64560, -8.66100),
    (40.64712, -8.66224), (40.64600, -8.66050), (40.64520, -8.65900), (40.64470, -8.65680),
]
AVEIRO_STREETS = [
    ("main", [(40.64362, -8.63961), (40.64330, -8.64120), (40.64280, -8.64500), (40.64230, -8.64900),
              (40.64190, -8.65200), (40.64150, -8.65330)]),
    ("street", [(40.64150, -8.65330), (40.64106, -8.65359), (40.64030, -8.65250), (40.63927, -8.65086),
                (40.63800, -8.65150), (40.63680, -8.65280)]),
    ("street", [(40.64106, -8.65359), (40.64150, -8.65500), (40.64200, -8.65620), (40.64268, -8.65736),
                (40.64330, -8.65720)]),
    ("street", [(40.64125, -8.65378), (40.64160, -8.65440), (40.64195, -8.65520), (40.64280, -8.65640)]),
    ("path", [(40.64330, -8.65720), (40.64430, -8.65940), (40.64470, -8.66010), (40.64560, -8.66100),
              (40.64712, -8.66224)]),
    ("path", [(40.64712, -8.66224), (40.64600, -8.66050), (40.64520, -8.65900), (40.64470, -8.65680)]),
    ("street", [(40.64470, -8.65680), (40.64520, -8.65450), (40.64560, -8.65100), (40.64600, -8.64600),
                (40.64650, -8.64000)]),
    ("street", [(40.64470, -8.65680), (40.64330, -8.65720)]),
    ("main", [(40.63927, -8.65086), (40.63980, -8.64600), (40.64020, -8.64100), (40.64050, -8.63700)]),
    ("street", [(40.64280, -8.64500), (40.64020, -8.64500), (40.63700, -8.64450), (40.63400, -8.64400)]),
    ("street", [(40.64230, -8.64900), (40.64560, -8.64950), (40.64900, -8.65000)]),
    ("street", [(40.63800, -8.65150), (40.63750, -8.64700), (40.63700, -8.64450)]),
    ("street", [(40.64500, -8.63900), (40.64362, -8.63961), (40.64100, -8.63980), (40.63800, -8.64000)]),
    ("street", [(40.64600, -8.64600), (40.64900, -8.64500), (40.65200, -8.64400)]),
    ("street", [(40.63680, -8.65280), (40.63500, -8.65600), (40.63300, -8.65900)]),
]

# Porto ------------------------------------------------------------------------------------------------

PORTO_DOURO = [(41.1440, -8.6400), (41.1420, -8.6300), (41.1410, -8.6220), (41.1404, -8.6150),
               (41.1402, -8.6120), (41.1399, -8.6090), (41.1394, -8.6040), (41.1385, -8.5980),
               (41.1380, -8.5900), (41.1362, -8.5900), (41.1368, -8.5980), (41.1377, -8.6040),
               (41.1383, -8.6090), (41.1386, -8.6120), (41.1387, -8.6150), (41.1391, -8.6220),
               (41.1400, -8.6300), (41.1418, -8.6400)]
PORTO_CORDOARIA = [(41.1475, -8.6175), (41.1475, -8.6150), (41.1460, -8.6148), (41.1458, -8.6172)]
PORTO_RAIL = [(41.14557, -8.61043), (41.1452, -8.6080), (41.1440, -8.6030), (41.1430, -8.5950)]
WALK_PORTO_RIVERSIDE = [
    (41.14557, -8.61043), (41.14500, -8.61060), (41.14400, -8.61090), (41.14280, -8.61124),
    (41.14300, -8.61300), (41.14180, -8.61450), (41.14128, -8.61577), (41.14070, -8.61500),
    (41.14058, -8.61320), (41.14030, -8.61100), (41.14010, -8.60950), (41.13840, -8.60920),
    (41.13830, -8.61050), (41.13800, -8.61150),
]
PORTO_STREETS = [
    ("main", [(41.14800, -8.61100), (41.14557, -8.61043), (41.14500, -8.61060), (41.14400, -8.61090),
              (41.14280, -8.61124), (41.14100, -8.61000), (41.13900, -8.60900), (41.13600, -8.60800)]),
    ("street", [(41.14557, -8.61043), (41.14450, -8.61200), (41.14300, -8.61300), (41.14180, -8.61450),
                (41.14070, -8.61500)]),
    ("street", [(41.14180, -8.61450), (41.14128, -8.61577), (41.14093, -8.61582), (41.14080, -8.61750)]),
    ("path", [(41.14080, -8.61750), (41.14070, -8.61500), (41.14058, -8.61320), (41.14030, -8.61100),
              (41.14010, -8.60950), (41.13990, -8.60800)]),
    ("street", [(41.14010, -8.60950), (41.13840, -8.60920)]),
    ("path", [(41.13840, -8.60920), (41.13830, -8.61050), (41.13800, -8.61150), (41.13850, -8.61600),
              (41.13900, -8.62100)]),
    ("street", [(41.14574, -8.61466), (41.14560, -8.61300), (41.14557, -8.61043)]),
    ("street", [(41.14560, -8.61300), (41.14450, -8.61400), (41.14300, -8.61300)]),
    ("street", [(41.14574, -8.61466), (41.14700, -8.61600), (41.14800, -8.61100)]),
    ("street", [(41.14280, -8.61124), (41.14250, -8.60800), (41.14200, -8.60400)]),
    ("street", [(41.13800, -8.61150), (41.13600, -8.61200), (41.13400, -8.61100)]),
]


# Where the built-up blocks of each quarter are laid out: south-west and north-east corners.
QUARTERS = [((40.6330, -8.6640), (40.6520, -8.6360)), ((41.1360, -8.6250), (41.1490, -8.6000))]


def inside(point, ring):
    lat, lng = point
    result = False
    for (a_lat, a_lng), (b_lat, b_lng) in zip(ring, ring[1:] + ring[:1]):
        if (a_lat > lat) != (b_lat > lat) and lng < a_lng + (lat - a_lat) * (b_lng - a_lng) / (b_lat - a_lat):
            result = not result
    return result


def segment_distance_m(p, a, b):
    """Distance from p to the segment ab, in a local flat frame around p."""
    scale = math.cos(math.radians(p[0])) * 111320.0
    ax, ay = (a[1] - p[1]) * scale, (a[0] - p[0]) * 110540.0
    bx, by = (b[1] - p[1]) * scale, (b[0] - p[0]) * 110540.0
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, -(ax * dx + ay * dy) / (dx * dx + dy * dy)))
    return math.hypot(ax + t * dx, ay + t * dy)


def blocks(ways, open_areas, size_m=(70, 50), clearance_m=22):
    """Rectangles of houses on a lattice over each quarter, kept clear of streets, canals and open areas."""
    result = []
    for (south, west), (north, east) in QUARTERS:
        dlat = size_m[1] / 110540.0
        dlng = size_m[0] / (math.cos(math.radians(south)) * 111320.0)
        lat = south
        while lat < north:
            lng = west
            while lng < east:
                centre = (lat + dlat / 2, lng + dlng / 2)
                near_way = any(segment_distance_m(centre, a, b) < clearance_m + size_m[0] / 2
                               for _, pts in ways for a, b in zip(pts, pts[1:]))
                if not near_way and not any(inside(centre, ring) for ring in open_areas):
                    margin_lat, margin_lng = dlat * 0.12, dlng * 0.12
                    result.append([(lat + margin_lat, lng + margin_lng), (lat + dlat - margin_lat, lng + margin_lng),
                                   (lat + dlat - margin_lat, lng + dlng - margin_lng),
                                   (lat + margin_lat, lng + dlng - margin_lng)])
                lng += dlng
            lat += dlat
    return result


def outline():
    """The document the stand-in draws its tiles from (webplatform/content/map/outline.json)."""
    open_areas = [AVEIRO_RIA, AVEIRO_SALINAS, AVEIRO_PARQUE, PORTO_DOURO, PORTO_CORDOARIA]
    ways = ([("canal", AVEIRO_CANAL_CENTRAL), ("canal", AVEIRO_CANAL_SAO_ROQUE),
             ("canal", AVEIRO_CANAL_PIRAMIDES), ("rail", AVEIRO_RAIL), ("rail", PORTO_RAIL)]
            + AVEIRO_STREETS + PORTO_STREETS)
    areas = ([("block", ring) for ring in blocks(ways, open_areas)]
             + [("water", AVEIRO_RIA), ("salt", AVEIRO_SALINAS), ("park", AVEIRO_PARQUE),
                ("water", PORTO_DOURO), ("park", PORTO_CORDOARIA)])

    def rounded(points):
        return [[round(lat, 6), round(lng, 6)] for lat, lng in points]
    return {"areas": [{"kind": k, "points": rounded(pts)} for k, pts in areas],
            "ways": [{"kind": k, "points": rounded(pts)} for k, pts in ways]}


# Distances and the NMEA replay -----------------------------------------------------------------------

EARTH_RADIUS_M = 6371000.0


def distance_m(a, b):
    lat1, lat2 = math.radians(a[0]), math.radians(b[0])
    dlat, dlng = lat2 - lat1, math.radians(b[1] - a[1])
    h = math.sin(dlat / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin(dlng / 2) ** 2
    return 2 * EARTH_RADIUS_M * math.asin(math.sqrt(h))


def bearing(a, b):
    lat1, lat2 = math.radians(a[0]), math.radians(b[0])
    dlng = math.radians(b[1] - a[1])
    x = math.sin(dlng) * math.cos(lat2)
    y = math.cos(lat1) * math.sin(lat2) - math.sin(lat1) * math.cos(lat2) * math.cos(dlng)
    return (math.degrees(math.atan2(x, y)) + 360) % 360


def check_on_walk(points, walk, tolerance_m=5.0):
    """Every point must be a corner of the walk: the markers are where the walk stops."""
    for point in points:
        nearest = min(distance_m(point, corner) for corner in walk)
        assert nearest <= tolerance_m, f"{point} is {nearest:.0f} m off its walk"


def checksum(sentence):
    value = 0
    for c in sentence:
        value ^= ord(c)
    return f"{value:02X}"


def nmea_angle(value, degree_digits, positive, negative):
    hemisphere = positive if value >= 0 else negative
    value = abs(value)
    degrees = int(value)
    minutes = (value - degrees) * 60
    return f"{degrees:0{degree_digits}d}{minutes:07.4f}", hemisphere


def nmea_route(walk, stops, speed_mps=1.3, pause_s=30, start=(2024, 5, 1, 9, 0, 0)):
    """GPRMC and GPGGA sentences, one pair a second, walking `walk` at `speed_mps` and standing still
    for `pause_s` seconds at each of the `stops`."""
    year, month, day, hour, minute, second = start
    clock = hour * 3600 + minute * 60 + second
    fixes = []  # (position, speed, course)
    waiting = list(stops)
    for a, b in zip(walk, walk[1:]):
        if waiting and a == waiting[0]:
            waiting.pop(0)
            fixes += [(a, 0.0, bearing(a, b))] * pause_s
        steps = max(1, round(distance_m(a, b) / speed_mps))
        course = bearing(a, b)
        for n in range(steps):
            t = n / steps
            fixes.append(((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), speed_mps, course))
    last = walk[-1]
    fixes += [(last, 0.0, fixes[-1][2])] * pause_s
    lines = []
    for n, (position, speed, course) in enumerate(fixes):
        seconds = clock + n
        time = f"{seconds // 3600 % 24:02d}{seconds // 60 % 60:02d}{seconds % 60:02d}.00"
        date = f"{day:02d}{month:02d}{year % 100:02d}"
        lat, ns = nmea_angle(position[0], 2, "N", "S")
        lng, ew = nmea_angle(position[1], 3, "E", "W")
        knots = speed / 0.514444
        rmc = f"GPRMC,{time},A,{lat},{ns},{lng},{ew},{knots:.2f},{course:.1f},{date},,,A"
        gga = f"GPGGA,{time},{lat},{ns},{lng},{ew},1,08,0.9,5.0,M,50.0,M,,"
        lines += [f"${rmc}*{checksum(rmc)}", f"${gga}*{checksum(gga)}"]
    return "\r\n".join(lines) + "\r\n"
