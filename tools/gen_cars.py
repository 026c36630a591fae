#!/usr/bin/env python3
"""Writes the car templates (assets/cars/*.json) and the car table of docs/cars.md from the
table below. Run from the repository root: python3 tools/gen_cars.py

Each row is one car slot: its display name, body style, paint, engine and drive. The body style
gives the shape (body, cabin and wheel sizes); the rest tunes the physics. Every template carries
the same catalogue layout (paints, spoilers, exhausts and detailed wheels by key, all visible on
the model), four upgrade kits and the camera anchors.
"""
import json
import math
import os
import struct
import zlib

# style: body length, width, height, cabin (length share, height, offset z), wheel radius,
# ride (wheel holder y), spring rate, dashboard
STYLES = {
    "hatch":   dict(L=3.9, W=1.72, H=0.62, cabin=(0.55, 0.55, -0.15), r=0.30, spring=32000, dash="Generic"),
    "sedan":   dict(L=4.5, W=1.78, H=0.62, cabin=(0.48, 0.52, -0.1), r=0.32, spring=36000, dash="Generic"),
    "coupe":   dict(L=4.4, W=1.85, H=0.55, cabin=(0.40, 0.45, -0.25), r=0.33, spring=45000, dash="Sport"),
    "super":   dict(L=4.5, W=1.98, H=0.48, cabin=(0.35, 0.40, -0.05), r=0.34, spring=55000, dash="Racing"),
    "muscle":  dict(L=4.8, W=1.90, H=0.62, cabin=(0.40, 0.48, -0.35), r=0.34, spring=40000, dash="Classic"),
    "classic": dict(L=4.0, W=1.62, H=0.60, cabin=(0.50, 0.55, -0.2), r=0.30, spring=30000, dash="Classic"),
    "pickup":  dict(L=5.3, W=2.0, H=0.85, cabin=(0.30, 0.65, 0.6), r=0.40, spring=60000, dash="Truck"),
    "suv":     dict(L=4.8, W=1.95, H=0.90, cabin=(0.60, 0.62, -0.2), r=0.40, spring=55000, dash="Generic"),
    "van":     dict(L=5.6, W=2.1, H=1.10, cabin=(0.80, 0.95, -0.3), r=0.40, spring=80000, dash="Truck"),
    "truck":   dict(L=7.5, W=2.45, H=1.20, cabin=(0.25, 1.10, 2.4), r=0.52, spring=160000, dash="Truck"),
    "bus":     dict(L=10.5, W=2.5, H=1.60, cabin=(0.95, 1.30, 0.0), r=0.52, spring=180000, dash="Truck"),
    "monster": dict(L=4.8, W=2.4, H=0.90, cabin=(0.40, 0.65, -0.2), r=0.80, spring=70000, dash="Truck"),
    "kart":    dict(L=2.0, W=1.30, H=0.25, cabin=(0.20, 0.35, -0.2), r=0.16, spring=30000, dash="Racing"),
    "mini":    dict(L=3.6, W=1.70, H=0.62, cabin=(0.55, 0.58, -0.15), r=0.29, spring=33000, dash="Classic"),
    "wedge":   dict(L=4.9, W=2.0, H=0.85, cabin=(0.55, 0.50, 0.0), r=0.38, spring=60000, dash="Cybertruck"),
    "hover":   dict(L=4.6, W=2.3, H=0.70, cabin=(0.45, 0.60, 0.0), r=0.30, spring=40000, dash="Racing"),
}

# slot, member, display name, style, colour, kW, N m, kg, drive, class, flags
CARS = [
    (0, "carGolf", "Sparrow GT", "hatch", "#D8D2C4", 85, 160, 1150, "Front", "C", ""),
    (1, "carBeetle", "Pebble Classic", "classic", "#7FB3D5", 45, 100, 850, "Rear", "C", ""),
    (2, "carPanda", "Tadpole 4x4", "hatch", "#E6E6E6", 55, 110, 900, "All", "C", ""),
    (3, "carClio", "Vivo RS", "hatch", "#C0392B", 95, 180, 1100, "Front", "C", ""),
    (4, "carCorolla", "Meridian XE", "sedan", "#95A5A6", 100, 190, 1300, "Front", "C", ""),
    (5, "carAstonMartin", "Regent V12", "coupe", "#1E5631", 380, 630, 1750, "Rear", "S", ""),
    (6, "carPorsche911", "Falke Turbo", "coupe", "#F1C40F", 330, 550, 1500, "Rear", "A", ""),
    (7, "carFerrariF40", "Rosso Quaranta", "super", "#E74C3C", 350, 570, 1250, "Rear", "S", ""),
    (8, "carCountach", "Toro Wedge", "super", "#F39C12", 340, 500, 1450, "Rear", "S", ""),
    (9, "carCamaro", "Thunder SS", "muscle", "#F4D03F", 300, 600, 1650, "Rear", "B", ""),
    (10, "carMustang", "Stallion 5.0", "muscle", "#2E86C1", 310, 560, 1650, "Rear", "B", ""),
    (11, "carCorvette", "Vortex Z", "coupe", "#B03A2E", 360, 630, 1500, "Rear", "A", ""),
    (12, "carF150", "Ranchero 150", "pickup", "#34495E", 260, 560, 2200, "All", "B", "truck"),
    (13, "carWrangler", "Ridgeback", "suv", "#6E8B3D", 200, 400, 1900, "All", "C", ""),
    (14, "carLandCruiser", "Dune Voyager", "suv", "#F5F5F5", 230, 500, 2400, "All", "B", ""),
    (15, "carHummer", "Goliath H1", "suv", "#A79B72", 250, 600, 3000, "All", "B", ""),
    (16, "carCivic", "Kestrel Si", "sedan", "#FFFFFF", 150, 240, 1250, "Front", "C", ""),
    (17, "carSupra", "Kaze RZ", "coupe", "#D35400", 250, 450, 1450, "Rear", "A", ""),
    (18, "carDodgeCharger", "Hammerhead R/T", "muscle", "#111111", 330, 640, 1800, "Rear", "B", ""),
    (19, "carChallenger", "Brawler 426", "muscle", "#8E44AD", 340, 650, 1850, "Rear", "A", ""),
    (20, "carSkyline", "Raijin GT-X", "coupe", "#5D6D7E", 280, 480, 1550, "All", "A", ""),
    (21, "carRX7", "Spinner Seven", "coupe", "#C0C0C0", 200, 300, 1250, "Rear", "B", ""),
    (22, "carImpreza", "Comet WRX", "sedan", "#1F3A93", 220, 400, 1400, "All", "B", ""),
    (23, "carBmwM3", "Autobahn M", "sedan", "#2874A6", 310, 550, 1550, "Rear", "A", ""),
    (24, "carAudiR8", "Quattro Blade", "super", "#ECF0F1", 400, 560, 1600, "All", "S", ""),
    (25, "carMercedesGTR", "Silberpfeil GR", "super", "#7DCEA0", 430, 700, 1600, "Rear", "S", ""),
    (26, "carMcLarenP1", "Photon P", "super", "#FF7F00", 540, 900, 1450, "Rear", "S", ""),
    (27, "carZonda", "Cielo Vento", "super", "#5499C7", 500, 780, 1300, "Rear", "S", ""),
    (28, "carAgera", "Nordstorm R", "super", "#FDFEFE", 560, 1100, 1400, "Rear", "S", ""),
    (29, "29", "Courier Mk1", "van", "#D5DBDB", 110, 300, 2100, "Rear", "C", ""),
    (30, "30", "Rallye Sprint", "hatch", "#27AE60", 160, 260, 1050, "All", "B", ""),
    (31, "carPolice", "Interceptor", "sedan", "#F8F9F9", 280, 500, 1700, "Rear", "B", ""),
    (32, "carTaxi", "Metro Cab", "sedan", "#F7DC6F", 120, 250, 1500, "Front", "C", ""),
    (33, "carAmbulance", "Rescue One", "van", "#FDFEFE", 160, 400, 3200, "Rear", "C", "truck"),
    (34, "carFireTruck", "Blaze Ladder", "truck", "#CB4335", 260, 1200, 9000, "Rear", "C", "truck"),
    (35, "carMercedesTruck", "Hauler 40", "truck", "#AAB7B8", 300, 1600, 8000, "Rear", "C", "truck"),
    (36, "carTowTruck", "Hook & Haul", "truck", "#E67E22", 220, 1000, 6000, "Rear", "C", "truck"),
    (37, "carBus", "Citybus 12", "bus", "#F4D03F", 220, 1100, 11000, "Rear", "C", "truck"),
    (38, "carMonsterTruck", "Crusher", "monster", "#28B463", 450, 1000, 3500, "All", "A", "truck"),
    (39, "carMissileLauncher", "Sentinel Launcher", "truck", "#566573", 320, 1500, 10000, "All", "B", "truck"),
    (40, "carHovercraft", "Skimmer", "hover", "#48C9B0", 200, 350, 1400, "All", "B", ""),
    (41, "carMiniCooper", "Bulldog One", "mini", "#922B21", 100, 200, 1100, "Front", "C", ""),
    (42, "carBugattiVeyron", "Imperator 16", "super", "#1B2631", 740, 1250, 1900, "All", "S", ""),
    (43, "carDeLorean", "Flux Steel", "wedge", "#BFC9CA", 110, 210, 1250, "Rear", "B", ""),
    (44, "carFlyingCar", "Aeromobile", "coupe", "#85C1E9", 250, 400, 1300, "All", "A", ""),
    (45, "carTeslaRoadster", "Volta Roadster", "coupe", "#C0392B", 300, 800, 1500, "Rear", "A", "electric"),
    (46, "carGoKart", "Pocket Rocket", "kart", "#E74C3C", 20, 40, 160, "Rear", "C", ""),
]

PAINTS = ["#D8D2C4", "#C0392B", "#2E86C1", "#111111", "#F1C40F", "#27AE60", "#8E44AD", "#ECF0F1"]
RIMS = [("Steel", "#9A9A9A"), ("Chrome", "#E0E0E0"), ("Black", "#202020"), ("Gold", "#D4AF37")]
CLASS_PRICE = {"C": 100, "B": 250, "A": 500, "S": 900}


def hex_rgba(h):
    return "#" + h.lstrip("#").upper() + "FF"


def part(name, shape, color, position, scale, rotation=None, active=True, tag=None, emissive=False):
    node = {"name": name, "position": position, "scale": scale,
            "components": [{"type": "CarModelPart", "fields": {"_shape": shape, "_color": hex_rgba(color)}}]}
    if emissive:
        node["components"][0]["fields"]["_emissive"] = True
    if rotation:
        node["rotation"] = rotation
    if not active:
        node["active"] = False
    if tag:
        node["tag"] = tag
    return node


def r3(v):
    return [round(x, 3) for x in v]


RPM_TO_RAD = 0.10471976
# The layer of drivable cars (the city's traffic senses it; CityLayers::kPlayerCar).
PLAYER_CAR_LAYER = 9
# Triggers riding on a car, off the traffic's sensing layers (CityLayers::kCarSensors).
CAR_SENSORS_LAYER = 12
# What the shadow's ground ray sees: everything but the traffic (8), the player's car (9) and the
# car-borne triggers (12).
SHADOW_GROUND_LAYERS = 0xFFFFFFFF & ~((1 << 8) | (1 << 9) | (1 << 12))
# Yaw acceleration (rad/s^2) the turn torque gives at full steering. The torque is mass x factor,
# and a box body's yaw inertia is mass x (L^2 + W^2) / 12, so the factor follows the body's size.
TURN_YAW_ACCEL = 1.2
# Half the track over the centre of mass's height: above the tyres' grip, so cars slide, not roll.
MIN_STABILITY = 1.4


def turn_factor(length, width):
    return round(TURN_YAW_ACCEL * (length * length + width * width) / 12.0, 2)



def torque_at(rpm, kw, nm, torque_rpm, power_rpm, electric):
    """The engine's full-throttle torque, as the vehicle package computes it."""
    if electric:
        return max(min(nm, kw * 1000.0 / (max(rpm, 1.0) * RPM_TO_RAD)), 0.0)
    power_rpm = max(power_rpm, torque_rpm + 1.0)
    at_power = min(kw * 1000.0 / (power_rpm * RPM_TO_RAD), nm)
    k = (nm - at_power) / ((power_rpm - torque_rpm) ** 2)
    t = nm - k * (rpm - torque_rpm) ** 2
    if rpm < torque_rpm:
        t = max(t, 0.5 * nm)
    return max(t, 0.0)


def friction_at(rpm, nm, max_rpm):
    return nm * (0.04 + 0.08 * min(max(rpm / max_rpm, 0.0), 1.5))


def shift_points(gears, kw, nm, torque_rpm, power_rpm, max_rpm, engage_rpm, electric):
    """Up- and down-shift rpm the car can reach and that never hunt.

    Up: where the next gear pulls harder than this one (the wheel torques cross), and always
    below the rpm where the engine's torque is used up by its own friction, with a margin; never
    above 95 % of the limiter. Down: far enough under where an up-shift lands that the two never
    chase each other, and above the clutch's engage speed so the clutch stays shut after a shift.
    """
    net = lambda r: torque_at(r, kw, nm, torque_rpm, power_rpm, electric) - friction_at(r, nm, max_rpm)
    ceiling = max_rpm * 0.95
    r = power_rpm
    while r < ceiling and net(r) > 0.25 * net(power_rpm):
        r += 10
    ceiling = min(ceiling, r)
    forward = [g for g in gears if g > 0]
    ups = []
    for a, b in zip(forward, forward[1:]):
        cross = ceiling
        r = torque_rpm
        while r < ceiling:
            if net(r) * a < net(r * b / a) * b:
                cross = r
                break
            r += 10
        ups.append(cross)
    up = max(min(ups), power_rpm * 0.9) if ups else ceiling
    up = min(up, ceiling)
    step = min(b / a for a, b in zip(forward, forward[1:])) if len(forward) > 1 else 0.7
    down = up * step * 0.85
    down = max(down, engage_rpm * 1.1)
    return round(up), round(down)


def gearbox(kw, kg, style):
    heavy = style in ("truck", "bus")
    if heavy:
        return [-5.0, 0.0, 5.2, 3.4, 2.3, 1.6, 1.15, 0.85]
    if kw / kg > 0.2:
        return [-3.1, 0.0, 3.0, 2.1, 1.6, 1.28, 1.05, 0.86]
    return [-3.3, 0.0, 3.4, 2.0, 1.4, 1.08, 0.88]


# The look of each body style (drawing only: the physics above never reads it). Heights in metres
# relative to the body top (the collision box's top) or to the wheel centre; rakes are shares of the
# cabin's length that its windscreen and rear window lean over.
#   sill: the body's lower edge above the wheel centre, in wheel radii
#   nose / tail: how far the front and rear ends drop below the body top (m)
#   rake: windscreen and rear-window lean, as shares of the cabin length
#   roof: the roof's half-width as a share of the cabin's base (tumblehome)
#   hood: the bonnet's length in front of the windscreen for one-box bodies (None: to the cabin)
LOOKS = {
    "hatch":   dict(sill=0.25, nose=0.22, tail=0.05, rake=(0.38, 0.10), roof=0.80),
    "sedan":   dict(sill=0.25, nose=0.20, tail=0.10, rake=(0.32, 0.30), roof=0.82),
    "coupe":   dict(sill=0.22, nose=0.28, tail=0.12, rake=(0.42, 0.45), roof=0.78),
    "super":   dict(sill=0.15, nose=0.30, tail=0.08, rake=(0.52, 0.42), roof=0.72),
    "muscle":  dict(sill=0.22, nose=0.12, tail=0.08, rake=(0.36, 0.40), roof=0.80),
    "classic": dict(sill=0.30, nose=0.30, tail=0.28, rake=(0.42, 0.45), roof=0.70, round=True),
    "pickup":  dict(sill=0.35, nose=0.12, tail=0.0, rake=(0.22, 0.05), roof=0.88),
    "suv":     dict(sill=0.35, nose=0.15, tail=0.02, rake=(0.28, 0.05), roof=0.88),
    "van":     dict(sill=0.35, nose=0.35, tail=0.0, rake=(0.22, 0.02), roof=0.90),
    "truck":   dict(sill=0.45, nose=0.05, tail=0.0, rake=(0.08, 0.02), roof=0.92),
    "bus":     dict(sill=0.40, nose=0.0, tail=0.0, rake=(0.03, 0.01), roof=0.95),
    "monster": dict(sill=1.05, nose=0.12, tail=0.0, rake=(0.25, 0.06), roof=0.86),
    "kart":    dict(sill=-0.30, nose=0.10, tail=0.0, rake=(0.0, 0.3), roof=0.9),
    "mini":    dict(sill=0.25, nose=0.18, tail=0.04, rake=(0.22, 0.06), roof=0.88),
    "wedge":   dict(sill=0.22, nose=0.40, tail=0.05, rake=(0.55, 0.45), roof=0.75),
    "hover":   dict(sill=0.30, nose=0.25, tail=0.10, rake=(0.40, 0.35), roof=0.80, round=True),
}

# What tells a special vehicle or a liveried car apart (drawn on top of its body style).
MARKS = {
    "carPolice": "police", "carTaxi": "taxi", "carAmbulance": "ambulance", "carFireTruck": "fire",
    "carMercedesTruck": "mixer", "carTowTruck": "tow", "carMissileLauncher": "launcher", "carBus": "bus",
    "carMonsterTruck": "monster", "carHovercraft": "hover", "carFlyingCar": "flying", "carGoKart": "kart",
    "carWrangler": "offroad", "carHummer": "offroad", "carLandCruiser": "offroad", "carF150": "pickup",
}

DARK = "#1E1E1E"
GREY = "#4A4A4A"
CHROME = "#C8CCD0"
GLASS = "#22313F"


def r2(v):
    return [round(x, 3) for x in v]


def profile_part(name, color, stations, position=(0, 0, 0), scale=(1, 1, 1), emissive=False):
    """A shaped panel: `stations` back to front, each (z, bottom, top, top half-width, bottom half-width)."""
    node = part(name, "Profile", color, r3(position), r3(scale), emissive=emissive)
    node["components"][0]["fields"]["_profile"] = [round(x, 3) for st in stations for x in st]
    return node


def box(name, color, position, size, rotation=None, active=True, emissive=False):
    return part(name, "Box", color, r3(position), r3(size), rotation=rotation, active=active, emissive=emissive)


def cabin_stations(rake_front, rake_back, roof, rounded=False):
    """The cabin in its own unit box: a trapezoid (or a dome) over the body top, front towards +z."""
    if rounded:
        pts = []
        for k in range(9):
            a = 3.14159265 * k / 8
            import math
            z = -0.5 * math.cos(a)
            t = -0.5 + math.sin(a) ** 0.7
            pts.append((z, t))
        pts[0], pts[-1] = (-0.5, -0.5), (0.5, -0.5)
    else:
        pts = [(-0.5, -0.5), (-0.5 + max(rake_back, 0.01), 0.5), (0.5 - max(rake_front, 0.01), 0.5), (0.5, -0.5)]
    out = []
    for z, t in pts:
        frac = (t + 0.5)  # 0 at the base, 1 at the roof
        out.append((z, -0.5, t, 0.5 - (0.5 - 0.5 * roof) * frac, 0.5))
    return out


def glass_stations(cabin, low=-0.32, high=0.28):
    """The window band of a cabin profile: the part of its sides between `low` and `high`."""
    pts = [(st[0], st[2], st[3], st[4]) for st in cabin]
    out = []
    def width_at(y, top, wt, wb):
        f = 0.0 if top <= -0.5 else (y + 0.5) / (top + 0.5)
        return wb + (wt - wb) * min(max(f, 0.0), 1.0)
    samples = []
    for (z0, t0, wt0, wb0), (z1, t1, wt1, wb1) in zip(pts, pts[1:]):
        samples.append((z0, t0, wt0, wb0))
        for y in (low, high):
            if (t0 - y) * (t1 - y) < 0:
                u = (y - t0) / (t1 - t0)
                samples.append((z0 + (z1 - z0) * u, y, wt0 + (wt1 - wt0) * u, wb0 + (wb1 - wb0) * u))
    samples.append(pts[-1])
    samples.sort(key=lambda p: p[0])
    for z, t, wt, wb in samples:
        if t < low - 1e-6:
            continue
        top = min(t, high)
        out.append((z, low, top, width_at(top, t, wt, wb), width_at(low, t, wt, wb)))
    # z must rise strictly from station to station
    clean = []
    for st in out:
        if clean and st[0] <= clean[-1][0] + 1e-4:
            continue
        clean.append(st)
    return clean


def body_stations(L, half, top, sill, nose, tail, cab_front, cab_back, rounded=False, one_box=False):
    """The lower body along the car: sills at `sill`, the body top at `top`, ends dropping by nose/tail."""
    nb, tb = half * 0.9, half * 0.96
    front_bottom = sill + min(0.12, (top - sill) * 0.3)
    st = [(-L / 2, front_bottom, top - tail, tb * 0.97, tb * 0.95),
          (-L / 2 + 0.15, sill, top - tail * 0.6, tb, half)]
    if rounded:
        st.append((cab_back - 0.1, sill, top, tb, half))
        st.append((cab_front + 0.1, sill, top, tb, half))
    elif not one_box:
        st.append((min(cab_back, -L / 2 + 0.3), sill, top - tail * 0.2, tb, half))
        st.append((cab_front, sill, top, tb, half))
    st.append((L / 2 - 0.15, sill, top - nose * 0.85, nb, half))
    st.append((L / 2, front_bottom, top - nose, nb * 0.95, nb))
    st.sort(key=lambda x: x[0])
    clean = []
    for x in st:
        if clean and x[0] <= clean[-1][0] + 1e-3:
            continue
        clean.append(x)
    return clean

def model_parts(member, style_name, paint, L, W, H, r, body_y, ride, track, front_z, rear_z, wheel_w):
    """Everything drawn of a car but its wheels and fitted extras: the painted body and cabin, the
    windows, bumpers, lamps, the ground shadow and what marks a special vehicle."""
    s, look = STYLES[style_name], LOOKS[style_name]
    mark = MARKS.get(member, "")
    cab_share, cab_h, cab_z = s["cabin"]
    cab_len = L * cab_share
    wheel_y = ride - 0.1
    ground = wheel_y - r
    top = body_y + H / 2
    # The body stays inside the tyres' outer faces, so every wheel shows whole from the side.
    half = min(W / 2, track + wheel_w / 2 - 0.03)
    sill = wheel_y + look["sill"] * r
    cab_front, cab_back = cab_z + cab_len / 2, cab_z - cab_len / 2
    rounded = look.get("round", False)
    parts = []
    if style_name == "truck":
        # A cab over the front axle and a chassis behind it; what rides on the chassis marks the truck.
        chassis_top = sill + 0.45
        st = [(-L / 2, sill, chassis_top, half * 0.9, half * 0.9),
              (cab_back - 0.05, sill, chassis_top, half * 0.9, half * 0.9),
              (cab_back, sill, top, half, half),
              (L / 2 - 0.05, sill, top - look["nose"], half, half),
              (L / 2, sill + 0.1, top - look["nose"] - 0.05, half * 0.97, half * 0.97)]
        if mark == "fire":
            # Equipment lockers the whole length, in the body's paint.
            st = [(-L / 2, sill, top - 0.1, half, half), (cab_back - 0.05, sill, top - 0.1, half, half),
                  (cab_back, sill, top, half, half), (L / 2 - 0.05, sill, top, half, half),
                  (L / 2, sill + 0.1, top - 0.05, half * 0.97, half * 0.97)]
        parts.append(profile_part("Body", paint, st))
    elif style_name == "kart":
        st = [(-L / 2, sill, top - 0.05, half * 0.55, half * 0.6), (-L / 4, sill, top, half * 0.6, half * 0.6),
              (L / 3, sill, top - 0.05, half * 0.45, half * 0.5), (L / 2, sill, top - look["nose"], half * 0.3, half * 0.4)]
        parts.append(profile_part("Body", paint, st))
    else:
        one_box = style_name in ("van", "bus")
        parts.append(profile_part("Body", paint, body_stations(L, half, top, sill, look["nose"], look["tail"],
                                                             cab_front, cab_back, rounded, one_box)))
    cab_width = W * (0.45 if style_name == "kart" else 0.86)  # a kart's "cabin" is its seat
    cabin_profile = cabin_stations(look["rake"][0], look["rake"][1], look["roof"], rounded)
    cabin = profile_part("Cabin", paint, cabin_profile, (0, top + cab_h / 2, cab_z), (cab_width, cab_h, cab_len))
    # The mirror mount, in the cabin's unit-box frame: top front, looking back.
    cabin["children"] = [{"name": "Rearview", "tag": "Rearview", "position": [0, 0.3, 0.45], "rotation": [0, 180, 0],
                          "components": [{"type": "CameraRetrovisor"}]}]
    parts.append(cabin)
    if style_name != "kart":
        low, high = (-0.30, 0.30) if style_name not in ("bus", "truck") else (-0.25, 0.35)
        parts.append(profile_part("Glass", GLASS, glass_stations(cabin_profile, low, high), (0, top + cab_h / 2, cab_z),
                                  (cab_width * 1.03, cab_h, cab_len * 1.015)))
        if breakable_windows(member, style_name):
            parts += side_windows(look, top, cab_h, cab_z, cab_len, cab_width, low, high)
    # Bumpers front and back, dark, at the sills.
    bump_h = min(0.22, (top - sill) * 0.35)
    if style_name not in ("kart", "hover"):
        for name, z in (("BumperFront", L / 2 + 0.02), ("BumperRear", -L / 2 - 0.02)):
            parts.append(box(name, GREY if style_name in ("truck", "bus", "pickup", "suv", "monster") else DARK,
                             (0, sill + bump_h / 2 + 0.02, z), (half * 2 * 0.98, bump_h, 0.12)))
    # Lamps. Head lamps and tail lamps are always lit; the brake lamps ("Backlights") are switched.
    front_nose = top - look["nose"]
    lamp_y = max(sill + bump_h + 0.08, front_nose - 0.12)
    rear_y = max(sill + bump_h + 0.1, top - look["tail"] - 0.12)
    lamp_x = half * 0.68
    if style_name == "kart":
        lamp_y, rear_y, lamp_x = top - 0.05, top - 0.05, half * 0.25
    if style_name == "truck":
        rear_y = sill + bump_h + 0.12  # on the chassis, under whatever rides on it
    backlights = {"name": "Backlights", "active": False, "children": []}
    lamp_w = 0.12 if style_name == "kart" else min(0.34, half * 0.4)
    for side, suffix in ((-1, "L"), (1, "R")):
        parts.append(box("HeadLight" + suffix, "#FFF8DC", (side * lamp_x, lamp_y, L / 2 + 0.01), (lamp_w, 0.1, 0.05), emissive=True))
        parts.append(box("TailLight" + suffix, "#8E1B12", (side * lamp_x, rear_y, -L / 2 - 0.01), (min(0.32, half * 0.38), 0.11, 0.05), emissive=True))
        backlights["children"].append(box("BrakeLight" + suffix, "#FF2A1A", (side * lamp_x, rear_y, -L / 2 - 0.03),
                                          (min(0.32, half * 0.38), 0.11, 0.03), emissive=True))
    parts.append(backlights)
    if style_name not in ("kart", "bus", "truck"):
        parts.append(box("Grille", DARK, (0, lamp_y, L / 2 + 0.012), (half * 0.7, 0.1, 0.04)))
    parts += mark_parts(mark, style_name, paint, L, W, H, r, top, sill, half, cab_h, cab_z, cab_len, cab_width,
                        wheel_y, track, front_z, rear_z)
    # The blob shadow: laid on the ground each frame by CarShadow from the registry's shadow template.
    # The probe stands at the car's underside, where the shadow's ray and height rules expect the car.
    parts.append({"name": "ShadowProbe", "position": r3([0, ground + 0.05, 0]), "components": [
        {"type": "CarShadow", "fields": {"_layer": SHADOW_GROUND_LAYERS}}]})
    return parts


# The touch targets of the breakable side windows: car-borne triggers, which the traffic does not
# sense and the window check's ray (which takes triggers) looks for alone.
WINDOW_TOUCH_LAYERS = 1 << CAR_SENSORS_LAYER
# Seconds the second press of a double press may take.
WINDOW_DOUBLE_TAP = 0.4


def breakable_windows(member, style_name):
    """Every car with side windows, but those whose special button already has a job (the light bar,
    the mixer drum, the launcher): their windows would shatter whenever the button was pressed twice."""
    return style_name != "kart" and MARKS.get(member, "") not in ("police", "mixer", "launcher")


def side_windows(look, top, cab_h, cab_z, cab_len, cab_width, low, high):
    """The two breakable side windows over the cabin's glass band. Each is a touch target (a trigger
    box) with its GlassEffect: the shattered pane and its cracks (hidden until it breaks), a burst
    of glass thrown outwards and the breaking sound."""
    rake_front, rake_back = look["rake"]
    mid = (low + high) / 2
    half_width = (0.5 - (0.5 - 0.5 * look["roof"]) * (mid + 0.5)) * cab_width * 1.03
    height = (high - low) * cab_h * 0.85
    length = cab_len * (1.0 - (rake_front + rake_back) / 2) * 0.85
    z = cab_z + cab_len * (rake_back - rake_front) / 4
    out = []
    for side, name in ((-1, "WindowLeft"), (1, "WindowRight")):
        window = "Windows/" + name
        # The shattered pane, frosted and crazed by cracks through the point it gave at.
        cracks = [box(f"Crack{k}", "#3B4A57", (side * 0.03, 0, 0),
                      (0.012, 0.02, min(length, height / math.sin(math.radians(abs(angle)))) * 0.8), rotation=[angle, 0, 0])
                  for k, angle in enumerate((28, -35, 72, -80))]
        shards = {"name": "Shards", "active": False,
                  "children": [box("Pane", "#C9D6DF", (side * 0.02, 0, 0), (0.02, height, length))] + cracks}
        burst = {"name": "GlassBurst", "active": False, "rotation": [0, 90 * side, 0], "components": [
            {"type": "ParticleSystem", "fields": {"count": 40, "speed": 3.0, "speedVariation": 0.5, "life": 1.2,
                                                  "lifeVariation": 0.3, "size": 0.06, "spread": 70.0, "gravity": 9.8,
                                                  "startColor": "#DDEEFFFF", "endColor": "#DDEEFF00",
                                                  "playOnEnable": True}}]}
        out.append({"name": name, "layer": CAR_SENSORS_LAYER,
                    "position": r3([side * half_width, top + cab_h / 2 + mid * cab_h, z]), "components": [
                        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": r3([0.12, height, length])}},
                        {"type": "AudioSource", "fields": {"clip": "sounds/glass_break.wav", "playOnAwake": False,
                                                           "spatialBlend": 1.0, "maxDistance": 40.0}},
                        {"type": "GlassEffect", "fields": {"_glasses": {"ref": window + "/Shards"},
                                                           "_particles": {"ref": window + "/GlassBurst"},
                                                           "_brokenGLass": {"ref": window}}}],
                    "children": [shards, burst]})
    return [{"name": "Windows", "children": out}]


def thruster(position, size):
    """A glowing thruster mouth with its hum; ThrusterMaterialControl fades both with the speed."""
    node = box("ThrusterGlow", "#4FC3F7", position, size, emissive=True)
    node["components"] += [
        {"type": "AudioSource", "fields": {"clip": "sounds/thruster_loop.wav", "loop": True, "playOnAwake": True,
                                           "volume": 0.0, "spatialBlend": 1.0, "maxDistance": 60.0}},
        {"type": "ThrusterMaterialControl", "fields": {"_material": {"ref": "ThrusterGlow"}}}]
    return node


def exhaust_stacks(half, top, cab_z, cab_len):
    """Two upright stacks behind a truck's cab, each with its smoke."""
    out = []
    for side, suffix in ((-1, "L"), (1, "R")):
        stack = part("ExhaustStack" + suffix, "Cylinder", CHROME, r3([side * half * 0.85, top + 0.35, cab_z - cab_len / 2 - 0.12]),
                     [0.14, 0.9, 0.14])
        stack["children"] = [{"name": "Smoke", "position": [0, 0.55, 0], "rotation": [-90, 0, 0], "components": [
            {"type": "ParticleSystem", "fields": {"count": 1, "speed": 1.6, "speedVariation": 0.4, "life": 1.4,
                                                  "lifeVariation": 0.3, "size": 0.35, "spread": 12.0, "gravity": -0.4,
                                                  "startColor": "#3A3A3AB0", "endColor": "#8A8A8A00"}}]}]
        out.append(stack)
    return out


def mark_parts(mark, style_name, paint, L, W, H, r, top, sill, half, cab_h, cab_z, cab_len, cab_width, wheel_y,
               track, front_z, rear_z):
    """The pieces that tell a special vehicle or a liveried car apart."""
    roof = top + cab_h
    out = []
    def light_bar(colour_l, colour_r, z=None, lit=True):
        z = cab_z if z is None else z
        bar = box("LightBar", DARK, (0, roof + 0.05, z), (cab_width * 0.7, 0.08, 0.28))
        out.append(bar)
        out.append(box("RedLight", colour_l, (-cab_width * 0.2, roof + 0.12, z), (cab_width * 0.28, 0.1, 0.24), active=lit, emissive=True))
        out.append(box("BlueLight", colour_r, (cab_width * 0.2, roof + 0.12, z), (cab_width * 0.28, 0.1, 0.24), active=lit, emissive=True))
        if not lit:
            # Unlit lenses, so the switched-off bar still shows its lamps.
            out.append(box("RedLens", "#5A1010", (-cab_width * 0.2, roof + 0.115, z), (cab_width * 0.27, 0.09, 0.23)))
            out.append(box("BlueLens", "#10205A", (cab_width * 0.2, roof + 0.115, z), (cab_width * 0.27, 0.09, 0.23)))
    if mark == "police":
        light_bar("#E02020", "#2050E0", lit=False)
        for side in (-1, 1):
            out.append(box("DoorPanel" + ("L" if side < 0 else "R"), "#14213D", (side * (half + 0.005), (sill + top) / 2, 0),
                           (0.02, (top - sill) * 0.55, L * 0.42)))
    elif mark == "taxi":
        out.append(box("TaxiSign", "#FFE066", (0, roof + 0.1, cab_z), (0.6, 0.18, 0.22), emissive=True))
        for side in (-1, 1):
            out.append(box("Checker" + ("L" if side < 0 else "R"), DARK, (side * (half + 0.005), top - 0.12, 0), (0.02, 0.1, L * 0.6)))
    elif mark == "ambulance":
        light_bar("#E02020", "#2050E0", cab_z + cab_len * 0.42)
        for side in (-1, 1):
            out.append(box("Stripe" + ("L" if side < 0 else "R"), "#D32F2F", (side * (half + 0.005), (sill + top) / 2 + 0.1, 0),
                           (0.02, 0.16, L * 0.95)))
    elif mark == "fire":
        light_bar("#E02020", "#E02020", cab_z)
        out.append({"name": "Ladder", "children": [
            box("RailL", CHROME, (-0.35, top + 0.25, -0.6), (0.08, 0.1, L * 0.78)),
            box("RailR", CHROME, (0.35, top + 0.25, -0.6), (0.08, 0.1, L * 0.78))] + [
            box(f"Rung{k}", CHROME, (0, top + 0.25, -L / 2 + 0.6 + k * 0.55), (0.7, 0.05, 0.05)) for k in range(int(L * 0.78 / 0.55))]})
        for side in (-1, 1):
            out.append(box("Stripe" + ("L" if side < 0 else "R"), "#ECEFF1", (side * (half + 0.005), sill + 0.35, 0), (0.02, 0.1, L * 0.98)))
    elif mark == "mixer":
        length = (cab_z - cab_len / 2) - (-L / 2) - 0.35
        radius = min(half * 0.85, 1.0)
        out.append(box("MixerFrame", GREY, (0, sill + 0.5, -L / 2 + 0.1 + length / 2), (half * 1.6, 0.12, length)))
        # Four stripes round the drum (right, left, top, bottom) show it turning.
        rims = [((radius * 0.98, 0), (0.06, radius * 0.6)), ((-radius * 0.98, 0), (0.06, radius * 0.6)),
                ((0, radius * 0.98), (radius * 0.6, 0.06)), ((0, -radius * 0.98), (radius * 0.6, 0.06))]
        stripes = [box(f"Stripe{k}", "#E67E22", (x, y, 0), (w, h, length * 0.8)) for k, ((x, y), (w, h)) in enumerate(rims)]
        # Rotation of the drum about its local forward (z) axis; the stripes show it turning.
        out.append({"name": "MixerDrum", "position": r3([0, sill + 0.6 + radius, -L / 2 + 0.15 + length / 2]),
                    "rotation": [-8, 0, 0], "children": [
                        part("Drum", "Cylinder", "#ECEFF1", [0, 0, 0], r3([radius * 2, length * 0.9, radius * 2]), rotation=[90, 0, 0])] + stripes})
    elif mark == "tow":
        light_bar("#FF9800", "#FF9800")
        length = (cab_z - cab_len / 2) - (-L / 2) - 0.2
        out.append(box("FlatBed", GREY, (0, sill + 0.5, -L / 2 + length / 2), (half * 2, 0.1, length)))
        out.append({"name": "TowBoom", "position": r3([0, sill + 0.6, -L / 2 + 2.1]), "rotation": [35, 0, 0], "children": [
            box("Boom", "#F9A825", (0, 0, -1.1), (0.25, 0.25, 2.2)),
            box("TowHook", DARK, (0, -0.3, -2.2), (0.12, 0.5, 0.12), rotation=[-35, 0, 0])]})
        # The hitch reaches past the traffic detector the run puts on the player's car (half as long
        # again as the car): a traffic car it has turned into a body is pushed off by that box, so the
        # hitch must meet a car first.
        out.append({"name": "TowHitch", "layer": CAR_SENSORS_LAYER, "position": r3([0, sill + 0.45, -L / 2 - 0.3 * L]), "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": r3([half * 1.6, 1.0, 0.2 * L])}},
            {"type": "TowController"}]})
    elif mark == "launcher":
        length = (cab_z - cab_len / 2) - (-L / 2) - 0.3
        out.append(box("LauncherBed", "#3E4A3D", (0, sill + 0.55, -L / 2 + length / 2 + 0.1), (half * 2, 0.2, length)))
        tubes = []
        for k, x in enumerate((-0.55, 0.0, 0.55)):
            tubes.append(part(f"Missile{k}", "Cylinder", "#E0E0E0", r3([x, 0.3, -length * 0.35]), r3([0.42, length * 0.42, 0.42]), rotation=[90, 0, 0]))
            tubes.append(part(f"MissileTip{k}", "Sphere", "#C62828", r3([x, 0.3, length * 0.08]), r3([0.42, 0.42, 0.6])))
        out.append({"name": "LauncherBase", "position": r3([0, sill + 0.65, -L / 2 + length * 0.75]), "children": tubes})
    elif mark == "pickup":
        length = (cab_z - cab_len / 2) - (-L / 2) - 0.25
        out.append(box("BedFloor", DARK, (0, top + 0.005, -L / 2 + 0.1 + length / 2), (half * 2 - 0.2, 0.02, length)))
    elif mark == "offroad":
        out.append(box("RoofRack", DARK, (0, top + cab_h + 0.04, cab_z - 0.05), (cab_width * 0.8, 0.06, cab_len * 0.6)))
        out.append(part("SpareWheel", "Cylinder", "#1C1C1C", r3([0, (sill + top) / 2 + 0.1, -L / 2 - 0.14]), r3([r * 1.8, 0.12, r * 1.8]), rotation=[90, 0, 0]))
    elif mark == "monster":
        out.append(box("Chassis", "#263238", (0, wheel_y + 0.1, (front_z + rear_z) / 2), (track * 1.4, 0.3, (front_z - rear_z) * 0.9)))
        for name, z in (("AxleFront", front_z), ("AxleRear", rear_z)):
            out.append(part(name, "Cylinder", "#37474F", r3([0, wheel_y, z]), r3([0.18, track, 0.18]), rotation=[0, 0, 90]))
        out.append(box("RollBar", CHROME, (0, top + cab_h + 0.1, cab_z), (cab_width * 0.9, 0.08, 0.08)))
    elif mark == "hover":
        y0, y1 = wheel_y - r + 0.04, sill + 0.1
        out.append(box("Skirt", "#212121", (0, (y0 + y1) / 2, 0), (W + 0.12, y1 - y0, L + 0.1)))
        out.append(part("Fan", "Cylinder", "#37474F", r3([0, top + 0.55, -L / 2 + 0.15]), r3([1.2, 0.1, 1.2]), rotation=[90, 0, 0]))
        out.append(box("Rudder", "#B0BEC5", (0, top + 0.55, -L / 2 + 0.02), (0.06, 1.0, 0.3)))
        out.append(thruster((0, top + 0.55, -L / 2 + 0.09), (1.0, 1.0, 0.04)))
    elif mark == "flying":
        for side in (-1, 1):
            out.append(box("Wing" + ("L" if side < 0 else "R"), "#B0BEC5", (side * (half + 0.45), top - 0.1, -0.2), (0.9, 0.06, 1.2)))
        out.append(box("TailFin", "#B0BEC5", (0, top + 0.25, -L / 2 + 0.3), (0.06, 0.55, 0.6)))
        out.append(thruster((0, (sill + top) / 2, -L / 2 - 0.04), (half * 0.9, 0.22, 0.04)))
    elif mark == "kart":
        out.append(part("Helmet", "Sphere", "#FAFAFA", r3([0, top + cab_h * 0.8 + 0.12, cab_z + cab_len / 2 + 0.12]), [0.3, 0.3, 0.3]))
        out.append(box("SteeringColumn", DARK, (0, top + 0.15, 0.3), (0.05, 0.3, 0.05), rotation=[-30, 0, 0]))
    elif mark == "bus":
        for side in (-1, 1):
            out.append(box("Door" + ("L" if side < 0 else "R"), GLASS, (side * (half + 0.005), (sill + top + cab_h) / 2, L / 2 - 1.2),
                           (0.02, top + cab_h - sill - 0.3, 1.0)))
    return out


def special_components(member, style_name):
    """The special button's behaviour of the special vehicles, and the trucks' exhaust smoke."""
    mark = MARKS.get(member, "")
    out = []
    if mark == "police":
        out.append({"type": "PoliceLights", "fields": {"BlueLight": {"ref": "BlueLight"}, "RedLight": {"ref": "RedLight"},
                                                      "_maxTimer": 2.0, "_siren": "sounds/police_siren.wav",
                                                      "_audioPrefab": "prefabs/PoliceSiren.json"}})
    elif mark == "launcher":
        out.append({"type": "ScudMissile", "fields": {"_base": {"ref": "LauncherBase"}, "_MaxAngle": 45.0}})
    elif mark == "mixer":
        out.append({"type": "Mezcladora", "fields": {"_mezcladora": {"ref": "MixerDrum"}, "_MaxVelocity": 10}})
    if style_name == "truck":
        out.append({"type": "TruckExhaustSmoke", "fields": {"_exhaust1": {"ref": "ExhaustStackL/Smoke"},
                                                           "_exhaust2": {"ref": "ExhaustStackR/Smoke"}}})
    return out


def build(slot, member, display, style_name, colour, kw, nm, kg, drive, klass, flags):
    s = STYLES[style_name]
    L, W, H, r = s["L"], s["W"], s["H"], s["r"]
    truck = "truck" in flags
    electric = "electric" in flags
    ride = -0.12
    body_y = r + 0.05 + H / 2 - 0.25  # body centre above the wheel centres
    track = W / 2 - r * 0.35
    front_z = L / 2 - max(0.55, r * 2.2)
    rear_z = -L / 2 + max(0.55, r * 2.0)
    if style_name == "bus":
        front_z, rear_z = L / 2 - 2.2, -L / 2 + 2.6
    if style_name == "monster":
        # Big wheels near the ends: on a short wheelbase the pull stood the truck on its tail.
        front_z, rear_z = L / 2 - r * 1.1, -L / 2 + r * 1.1
    cab_share, cab_h, cab_z = s["cabin"]
    max_rpm = 6500 if not electric else 12000
    if style_name in ("super",):
        max_rpm = 8000
    if style_name in ("truck", "bus"):
        max_rpm = 3000
    power_rpm = max_rpm * 0.9
    torque_rpm = max_rpm * 0.6
    if electric:
        # A motor: full torque up to its base speed, constant power above it.
        power_rpm = kw * 1000.0 / (nm * RPM_TO_RAD)
        torque_rpm = power_rpm * 0.5
    gears = gearbox(kw, kg, style_name)
    engage_rpm = 1200 if truck else 1800
    shift_up, shift_down = shift_points(gears, kw, nm, torque_rpm, power_rpm, max_rpm, engage_rpm, electric)
    # Final drive chosen so the car tops out near a plausible speed for its power.
    heavy = kg >= 5000
    top_kmh = min(120 + kw * 0.55, 400)
    if truck:
        top_kmh = min(90 + kw * 0.1, 130) if heavy else min(top_kmh, 170)
    wheel_circ = 2 * 3.14159 * r
    final = max_rpm / 60 * wheel_circ / abs(gears[-1]) / (top_kmh / 3.6) * 1.05
    # The collision box runs from the body's top down to the wheels' centre line: the traffic's
    # rays look 0.5 m above the road, and a box starting above the wheels let them pass under it.
    box_top = body_y + 0.05 + H / 2
    box_bottom = ride - min(0.1, r - 0.08)
    # Centre of mass low enough that half the track over its height above the road stays at
    # MIN_STABILITY: tall bodies (SUVs, the monster truck) rolled over in a hard turn at 50 km/h.
    ground_y = ride - 0.1 - r
    com_y = min(body_y - H * 0.6, ground_y + track / MIN_STABILITY)
    wheel_w = 0.22 + 0.06 * (klass in "AS") + (0.1 if style_name in ("monster",) else 0)
    body = {
        "_mass": kg, "_bodySize": r3([W, box_top - box_bottom, L]), "_bodyCenter": r3([0, (box_top + box_bottom) / 2, 0]),
        "_centerOfMass": r3([0, com_y, 0.05 * L / 4]), "_dragArea": round(0.28 * W * (H + cab_h) * 1.1 + (0.6 if truck else 0), 3),
        "_wheelRadius": r, "_track": round(track, 3), "_frontAxleZ": round(front_z, 3), "_rearAxleZ": round(rear_z, 3),
        "_wheelHolderHeight": ride, "_suspensionTravel": 0.25 if style_name in ("suv", "pickup", "monster") else 0.2,
        "_springRate": round(s["spring"] * kg / 1200 if not truck else s["spring"] * kg / 8000 + s["spring"] * 0.2),
        "_damperRate": round(3800 * kg / 1200), "_tyreFriction": 1.15 if klass == "S" else (1.1 if klass == "A" else 1.05),
        "_maxSteerAngle": 30 if truck else 35, "_frontBrakeTorque": round(2.4 * kg), "_rearBrakeTorque": round(1.3 * kg),
        "_handbrakeTorque": round(2.5 * kg), "_drive": drive, "_gearRatios": gears, "_finalDriveRatio": round(final, 3),
        "_maxPower": kw, "_maxPowerRPM": round(power_rpm), "_maxTorque": nm, "_maxTorqueRPM": round(torque_rpm),
        "_minRPM": 600 if truck else 800, "_maxRPM": max_rpm, "_shiftUpRPM": shift_up, "_shiftDownRPM": shift_down,
        "_clutchEngageRPM": engage_rpm, "_clutchMaxTorque": round(nm * 1.6), "_electricEngine": electric,
    }
    accel = round(min(10.0, max(1.0, kw / kg * 40)), 2)
    controller = {
        "_carType": member if not member.isdigit() else slot, "_carClass": klass, "_isTruck": truck, "_acceleration": accel,
        "_carName": display, "_electricEngine": electric, "_strength": round(10 + kg / 400, 2),
        "_autoHandBrake": not truck, "_angularForceFactor": turn_factor(L, W), "_brakeAsistanceFactor": 0.0,
    }
    base = CLASS_PRICE[klass]
    upgrades = []
    for idx, (kind, fields) in enumerate([
            ("UpgradeSpeed", {"_maxSpeed": 10, "_acceleration": 0, "_strength": 0, "_grip": 0}),
            ("UpgradeAcceleration", {"_maxSpeed": 0, "_acceleration": 12, "_strength": 0, "_grip": 0}),
            ("UpgradeGrip", {"_maxSpeed": 0, "_acceleration": 0, "_strength": 0, "_grip": 10}),
            ("UpgradeRace", {"_maxSpeed": 4, "_acceleration": 5, "_strength": 15, "_grip": 4})]):
        kit = {"_upgradeIndex": kind, "_level": "Level3", "_storePrices": [{"currency": 0, "price": base * (10 + 2 * idx)}]}
        kit.update(fields)
        upgrades.append(kit)

    children = model_parts(member, style_name, colour, L, W, H, r, body_y, ride, track, front_z, rear_z, wheel_w)
    cab_share, cab_h, cab_z = s["cabin"]
    cab_len = L * cab_share
    # Spoilers (keys 1, 2), hidden until fitted.
    spoilers = {"name": "Spoilers", "children": [
        part("Spoiler_1", "Box", "#222222", r3([0, body_y + H / 2 + 0.15, -L / 2 + 0.25]), r3([W * 0.9, 0.05, 0.35]), active=False),
        part("Spoiler_2", "Box", "#111111", r3([0, body_y + H / 2 + 0.35, -L / 2 + 0.2]), r3([W * 1.0, 0.06, 0.45]), active=False),
    ]}
    exhausts = {"name": "Exhausts", "children": [
        part("Exhaust_0", "Cylinder", "#7F8C8D", r3([W * 0.3, body_y - H * 0.4, -L / 2 - 0.05]), [0.09, 0.12, 0.09], rotation=[90, 0, 0]),
        part("Exhaust_1", "Cylinder", "#BDC3C7", r3([W * 0.3, body_y - H * 0.4, -L / 2 - 0.1]), [0.14, 0.18, 0.14], rotation=[90, 0, 0], active=False),
        part("Exhaust_2", "Cylinder", "#D4AC0D", r3([-W * 0.3, body_y - H * 0.4, -L / 2 - 0.1]), [0.12, 0.2, 0.12], rotation=[90, 0, 0], active=False),
    ]}
    children += [spoilers, exhausts]
    wheel_ids = {k: [] for k in range(len(RIMS))}
    for wname, x, z in (("Wheel_FL", -track, front_z), ("Wheel_FR", track, front_z), ("Wheel_RL", -track, rear_z), ("Wheel_RR", track, rear_z)):
        rims = []
        for k, (rname, rcol) in enumerate(RIMS):
            rim_id = f"{wname}_Rim{k}"
            wheel_ids[k].append(rim_id)
            rim = part("Rim_" + rname, "Cylinder", rcol, [round(0.02 * (1 if x > 0 else -1), 3), 0, 0], r3([r * 1.3, wheel_w * 0.52, r * 1.3]), rotation=[0, 0, 90], active=(k == 0))
            rim["id"] = rim_id
            rims.append(rim)
        wheel = {"name": wname, "position": r3([x, ride - 0.1, z]), "children": [
            part("Tyre", "Cylinder", "#1C1C1C", [0, 0, 0], r3([r * 2, wheel_w / 2, r * 2]), rotation=[0, 0, 90])] + rims}
        children.append(wheel)
    eye_y = body_y + H / 2 + cab_h * 0.55
    close = L * 0.9 + 2.5
    children.append({"name": "Fixed_Camera_1", "position": r3([0, close * 0.5, -close])})
    children.append({"name": "Fixed_Camera_2", "position": r3([0, close * 0.7, -close * 1.4])})
    children.append({"name": "Fixed_Camera_3", "position": r3([-W * 0.2, eye_y, cab_z + cab_len * 0.1])})
    children.append({"name": "Fixed_Camera_4", "position": r3([W * 0.9, 0.8, L * 0.4]), "children": [
        {"name": "Fixed_Camera_4_Far", "position": r3([W * 1.5, 1.2, -L * 0.8])}]})

    prices = lambda i: [{"currency": 0, "price": 0 if i == 0 else base * (2 + i)}]
    accesories = {
        "_renderer": {"ref": "Body"}, "_renderer2": {"ref": "Cabin"}, "_dashboardType": s["dash"], "_detailedWheels": True,
        "_paints": [{"key": i, "_color": hex_rgba(colour if i == 0 else c), "_storePrices": prices(i)} for i, c in enumerate(PAINTS)],
        "_spoilers": [{"key": k, "_accesory": {"ref": f"Spoilers/Spoiler_{k}"}, "_storePrices": prices(k)} for k in (1, 2)],
        "_exhausts": [{"key": k, "_accesory": {"ref": f"Exhausts/Exhaust_{k}"}, "_storePrices": prices(k)} for k in (0, 1, 2)],
        "_wheelsGO": [{"key": k, "imgName": f"wheel_{RIMS[k][0].lower()}", "_listWheels": {"wheelsArray": [{"ref": i} for i in wheel_ids[k]]},
                       "_storePrices": prices(k)} for k in range(len(RIMS))],
    }
    components = [
        {"type": "CarBody", "fields": body},
        {"type": "CarController", "fields": controller},
        {"type": "CarUpgrades", "fields": {"_upgrades": upgrades}},
        {"type": "CarAccesories", "fields": accesories},
        {"type": "CarLight", "fields": {"_Backlights": {"ref": "Backlights"}}},
    ]
    components += special_components(member, style_name)
    if breakable_windows(member, style_name):
        components.append({"type": "GlassesInputCheck", "fields": {
            "_shatteredGlassesLeft": {"ref": "Windows/WindowLeft"}, "_shatteredGlassesRight": {"ref": "Windows/WindowRight"},
            "_timeDoubleTap": WINDOW_DOUBLE_TAP, "_LayerMask": WINDOW_TOUCH_LAYERS}})
    if style_name == "truck":
        children += exhaust_stacks(min(W / 2, track + wheel_w / 2 - 0.03), body_y + H / 2, cab_z, cab_len)
    doc = {"name": member if not member.isdigit() else f"car{slot}", "tag": "Car", "layer": PLAYER_CAR_LAYER,
           "components": components, "children": children}
    return doc, dict(slot=slot, member=member, display=display, style=style_name, colour=colour, kw=kw, nm=nm, kg=kg,
                     drive=drive, klass=klass, flags=flags, top=round(top_kmh))


def write_png(path, width, height, rgba_rows):
    """A plain RGBA PNG (rows top first) without any imaging library."""
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_shadow(path, size=64):
    """The cars' blob shadow: black, dense in the middle of a rounded rectangle and fading out."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            d = (abs(u) ** 4 + abs(v) ** 4) ** 0.25  # a squircle: the car's footprint
            a = min(max((1.0 - d) / 0.35, 0.0), 1.0)
            row += [0, 0, 0, round(255 * a * a * (3 - 2 * a))]
        rows.append(row)
    write_png(path, size, size, rows)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "cars")
    os.makedirs(out, exist_ok=True)
    textures = os.path.join(root, "assets", "textures")
    os.makedirs(textures, exist_ok=True)
    write_shadow(os.path.join(textures, "car_shadow.png"))
    rows = []
    for row in CARS:
        doc, info = build(*row)
        with open(os.path.join(out, doc["name"] + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        rows.append(info)
    table = ["| slot | member | display name | body | colour | kW | N m | kg | drive | class | notes |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    for i in rows:
        table.append(f"| {i['slot']} | `{i['member']}` | {i['display']} | {i['style']} | {i['colour']} | {i['kw']} | {i['nm']} | {i['kg']} | {i['drive']} | {i['klass']} | {i['flags']} |")
    # The table for docs/cars.md.
    print("\n".join(table))


if __name__ == "__main__":
    main()
