#!/usr/bin/env python3
"""Writes the balance tables (data/tables/*.csv) from the formulas below and
checks the resulting curve with a small model of a player.

    python3 data/tables/generate.py            # write the CSVs, print the figures
    python3 data/tables/generate.py --check    # print the figures only

The formulas and the income model are explained in README.md beside this file.
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# --- Income model: what the city pays (set by the scene content) -----------
FPS = 60  # frames per second; the city scrolls C(S) + lamp units per frame
TILE_LENGTH = 153.0  # world units per tile
ITEMS_PER_TILE = 40  # garbage items on one tile: two of each level
GARBAGE_LEVELS = 20  # item levels are spread evenly over 1..20
DECORATION_SETS = 1  # decoration sets in the city paying bus income at once
CAR_LAP_SECONDS = 8.0  # path seconds of one lap; the route runs at time scale C(S)
QUEUE_TOP = 21  # a session's queue holds QUEUE_TOP - G pedestrians, each adding a car up to G
SESSION_SECONDS = 1800  # the model player leaves and comes back this often

# --- Reference income --------------------------------------------------------
# I(k): coins per second from garbage with tools, speed and garbage all at
# level k (streetlamp 1, no bus). Every price and amount below is a number of
# seconds of I(k) at the level where it matters, so the tables follow the
# income model when its parameters change.
UPGRADE_LEVELS = 20
TOOL_VALUE_BASE = 2.0  # BasePrice(T) = base * growth^(T-1): coins per item
TOOL_VALUE_GROWTH = 1.25
CITY_SPEED_BASE = 0.2  # CitySpeed(S) = base + step * (S-1): units per frame
CITY_SPEED_STEP = 0.04


def item_value(k):
    return TOOL_VALUE_BASE * TOOL_VALUE_GROWTH ** (k - 1)


def city_speed(k):
    return CITY_SPEED_BASE + CITY_SPEED_STEP * (k - 1)


def reference_income(k):
    tiles_per_second = FPS * city_speed(k) / TILE_LENGTH
    payable_items = ITEMS_PER_TILE * k / GARBAGE_LEVELS
    return tiles_per_second * payable_items * item_value(k)


# --- Upgrade prices -----------------------------------------------------------
# LvPice(k) = seconds * COST_GROWTH^(k-1) * I(k): each level costs COST_GROWTH
# times more seconds of income than the one before.
COST_GROWTH = 1.2
TOOLS_SECONDS = 60.0
SPEED_SECONDS = 65.0
GARBAGE_SECONDS = 40.0


def upgrade_price(seconds, k):
    return nice(seconds * COST_GROWTH ** (k - 1) * reference_income(k))


# --- Player level (1..35) -----------------------------------------------------
# LvExperience(L) = LEVEL_SECONDS * LEVEL_GROWTH^(L-1) * I(k_L), where
# k_L = 1 + 19 * (L-1) / 34 is the upgrade level expected at player level L.
PLAYER_LEVELS = 35
LEVEL_SECONDS = 90.0
LEVEL_GROWTH = 1.1
REWARD_SHARE = 0.3  # LvExpectedReward = share * LvExperience
VIDEO_MULTIPLE = 3  # LvRewardTimes = multiple * LvExpectedReward


def expected_upgrade_level(level):
    return 1 + (UPGRADE_LEVELS - 1) * (level - 1) / (PLAYER_LEVELS - 1)


# --- Decorations (levels 1..5) ------------------------------------------------
# Decoration level L is priced like a tools upgrade at level 4L, times a factor.
DECORATION_LEVELS = 5
DECORATION_UPGRADE_STEP = 4
LAMP_PRICE_FACTOR = 1.5
LAMP_BONUS_PERCENT = [0, 10, 20, 35, 50]  # added scroll speed, of CitySpeed(1)
BUS_PRICE_FACTOR = 1.2
BUS_INTERVAL = [30, 25, 20, 15, 10]  # seconds between payments
BUS_INCOME_SHARE = 0.15  # bus level L pays this share of I(4L) per second


def decoration_price(factor, level):
    return factor * upgrade_price(TOOLS_SECONDS, DECORATION_UPGRADE_STEP * level)


# --- Offline reward -----------------------------------------------------------
# Row i pays OfflineBaseReward = share * I(first + i - 1) * Timer * (60 / Timer)^falloff:
# longer absences are anchored to later upgrade levels, and pay less per second.
OFFLINE_TIMERS = [60, 300, 900, 1800, 3600, 7200, 14400, 28800]  # seconds away
OFFLINE_FIRST_LEVEL = 2
OFFLINE_SHARE = 0.5
OFFLINE_FALLOFF = 0.3
OFFLINE_VIDEO_MULTIPLE = 3


def nice(value, digits=3):
    """Rounds to `digits` significant digits so the tables read well."""
    if value == 0:
        return 0.0
    scale = 10 ** (digits - 1 - math.floor(math.log10(abs(value))))
    return round(value * scale) / scale


def geometric(base, growth, level):
    return nice(base * growth ** (level - 1))


def tools_row(t):
    return [t, nice(item_value(t)), upgrade_price(TOOLS_SECONDS, t)]


def speed_row(s):
    return [s, round(city_speed(s), 4), upgrade_price(SPEED_SECONDS, s)]


def garbage_row(g):
    # BasePricex is not read by the game; it records the income multiple.
    return [g, float(g), upgrade_price(GARBAGE_SECONDS, g)]


def level_up_row(level):
    k = expected_upgrade_level(level)
    experience = int(nice(LEVEL_SECONDS * LEVEL_GROWTH ** (level - 1) * reference_income(k)))
    reward = int(nice(REWARD_SHARE * experience))
    return [level, reward, VIDEO_MULTIPLE * reward, experience]


def streetlamp_row(level):
    percent = LAMP_BONUS_PERCENT[level - 1]
    return [level, nice(decoration_price(LAMP_PRICE_FACTOR, level)),
            round(CITY_SPEED_BASE * percent / 100, 4), float(percent)]


def bus_row(level):
    interval = BUS_INTERVAL[level - 1]
    payment = nice(BUS_INCOME_SHARE * interval * reference_income(DECORATION_UPGRADE_STEP * level))
    return [level, nice(decoration_price(BUS_PRICE_FACTOR, level)), float(interval), payment]


def offline_row(index):
    timer = OFFLINE_TIMERS[index - 1]
    k = OFFLINE_FIRST_LEVEL + index - 1
    plain = nice(OFFLINE_SHARE * reference_income(k) * timer * (60 / timer) ** OFFLINE_FALLOFF)
    return [index, float(timer), plain, OFFLINE_VIDEO_MULTIPLE * plain]


# The nine tables the game never reads: small rows of the same shape.
def unread_tables():
    levels = range(1, 6)
    return {
        "CarModel_Car": (["Lv", "CarSpeed", "GradeIncomePlus"],
                         [[v, 1 + 0.25 * (v - 1), 0.1 * v] for v in levels]),
        "LeevelDecorationUpgrades_Decoration": (["Lv", "LvPice"],
                                                [[v, geometric(250, 5, v)] for v in levels]),
        "LeevelSpectatorUpgrades_Spectator": (["Lv", "LvPice"],
                                              [[v, geometric(150, 4, v)] for v in levels]),
        "LeevelVenueUpgrades_Stands": (["Lv", "LvPice"],
                                       [[v, geometric(500, 5, v)] for v in levels]),
        "LevelUpCarModel_Car": (["Lv", "LvPice"], [[v, geometric(100, 3, v)] for v in levels]),
        "LevelUpCarSpeedModel_Speed": (["Lv", "CarSpeed", "LvPice"],
                                       [[v, 1 + 0.2 * (v - 1), geometric(80, 2.5, v)]
                                        for v in levels]),
        "LevelUpPriceModel_Price": (["Lv", "BasePrice", "LvPice"],
                                    [[v, geometric(1, 1.5, v), geometric(20, 2, v)]
                                     for v in levels]),
        "LevelUpSpeedModel_Speed": (["Lv", "CarSpeed", "LvPice"],
                                    [[v, 1 + 0.1 * (v - 1), geometric(30, 2, v)]
                                     for v in levels]),
        "RazorsModel_Razors": (["Lv", "RazorSpeed", "RazorRollSpeed", "GradeIncomePlus",
                                "RazorOnePrice", "RazorTwoPrice", "RazorThreePrice",
                                "RazorFourPrice"],
                               [[v, 1 + 0.2 * (v - 1), 90 + 30 * v, 0.05 * v,
                                 int(geometric(100, 3, v)), int(geometric(300, 3, v)),
                                 int(geometric(900, 3, v)), int(geometric(2700, 3, v))]
                                for v in levels]),
    }


def registered_tables():
    return {
        "LevelUpModel_LevelUp": (["Lv", "LvExpectedReward", "LvRewardTimes", "LvExperience"],
                                 [level_up_row(v) for v in range(1, PLAYER_LEVELS + 1)]),
        "LevelUpCitySpeedModel_Speed": (["Lv", "CitySpeed", "LvPice"],
                                        [speed_row(v) for v in range(1, UPGRADE_LEVELS + 1)]),
        "LevelUpToolsModel_ToolPrice": (["Lv", "BasePrice", "LvPice"],
                                        [tools_row(v) for v in range(1, UPGRADE_LEVELS + 1)]),
        "LevelUpGarbageModel_Garbage": (["Lv", "BasePricex", "LvPice"],
                                        [garbage_row(v) for v in range(1, UPGRADE_LEVELS + 1)]),
        "LevelOfflineRewardModel_OfflineReward": (
            ["Id", "Timer", "OfflineBaseReward", "OfflineReward"],
            [offline_row(i) for i in range(1, len(OFFLINE_TIMERS) + 1)]),
        "LeevelBusUpgrades_Stands": (["Lv", "LvPice", "LvPSIncome", "LvPSIncomePrice"],
                                     [bus_row(v) for v in range(1, DECORATION_LEVELS + 1)]),
        "LeevelStreetlampUpgrades_Decoration": (
            ["Lv", "LvPice", "LvPSIncome", "LvPSIncomePrice"],
            [streetlamp_row(v) for v in range(1, DECORATION_LEVELS + 1)]),
    }


def cell(value):
    if isinstance(value, int):
        return str(value)
    text = repr(round(float(value), 6))
    return text[:-2] if text.endswith(".0") else text


def write_csv(name, header, rows):
    with open(os.path.join(HERE, name + ".csv"), "w", newline="\n") as out:
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(cell(v) for v in row) + "\n")


# --- The model player -------------------------------------------------------
class Player:
    """Plays world 1 actively, in sessions of SESSION_SECONDS: collects every
    payable item and the convoy's end-point bonuses, claims each level-up
    plainly the moment the bar is full, and buys the cheapest affordable
    upgrade or decoration as soon as it can."""

    def __init__(self, tables):
        def by_key(name):
            return {row[0]: row for row in tables[name][1]}

        self.tools = by_key("LevelUpToolsModel_ToolPrice")
        self.speed = by_key("LevelUpCitySpeedModel_Speed")
        self.garbage = by_key("LevelUpGarbageModel_Garbage")
        self.level_up = by_key("LevelUpModel_LevelUp")
        self.lamp = by_key("LeevelStreetlampUpgrades_Decoration")
        self.bus = by_key("LeevelBusUpgrades_Stands")
        self.levels = {"tools": 1, "speed": 1, "garbage": 1, "streetlamp": 1, "bus": 1}
        self.player_level = 1
        self.coins = 0.0
        self.bar = 0.0
        self.time = 0.0
        self.purchases = []  # (time, track, new level)
        self.level_times = {1: 0.0}
        self.start_session()

    def start_session(self):
        """What a session fixes when it starts: the convoy, one car per
        pedestrian of the queue up to the garbage level, and the decoration
        set's bus schedules with their intervals."""
        lv = self.levels
        self.session_start = self.time
        self.convoy = min(lv["garbage"], QUEUE_TOP - lv["garbage"])
        self.schedules = (lv["streetlamp"] >= 2) + (lv["bus"] >= 2)
        self.bus_interval = self.bus[lv["bus"]][2]

    def garbage_income(self):
        """Coins per second from swept-up garbage (and so bar fill per second)."""
        lv = self.levels
        distance = self.speed[lv["speed"]][1] + self.lamp[lv["streetlamp"]][2]
        tiles_per_second = FPS * distance / TILE_LENGTH
        payable_items = ITEMS_PER_TILE * lv["garbage"] / GARBAGE_LEVELS
        return tiles_per_second * payable_items * self.tools[lv["tools"]][1]

    def car_income(self):
        """Coins per second from cars reaching the route's end point: each pays
        BasePrice of the tools row keyed by the speed level, once a lap."""
        speed = self.levels["speed"]
        laps_per_second = self.speed[speed][1] / CAR_LAP_SECONDS
        return self.convoy * laps_per_second * self.tools[speed][1]

    def bus_income(self):
        """The set's schedules and their interval are the session's; each
        payment is the current bus level's amount."""
        amount = self.bus[self.levels["bus"]][3]
        return DECORATION_SETS * self.schedules * amount / self.bus_interval

    def offers(self):
        lv = self.levels
        for track, table, top, strict in (("tools", self.tools, UPGRADE_LEVELS, True),
                                          ("speed", self.speed, UPGRADE_LEVELS, True),
                                          ("garbage", self.garbage, UPGRADE_LEVELS, True),
                                          ("streetlamp", self.lamp, DECORATION_LEVELS, False),
                                          ("bus", self.bus, DECORATION_LEVELS, False)):
            if lv[track] < top:
                price = table[lv[track]][-1 if track in ("tools", "speed", "garbage") else 1]
                yield price, track, strict

    def buy_what_it_can(self):
        while True:
            affordable = [(price, track) for price, track, strict in self.offers()
                          if (self.coins > price if strict else self.coins >= price)]
            if not affordable:
                return
            price, track = min(affordable)
            self.coins -= price
            self.levels[track] += 1
            self.purchases.append((self.time, track, self.levels[track]))

    def run(self, until_level, step=0.25, limit=60 * 3600):
        while self.player_level < until_level and self.time < limit:
            garbage = self.garbage_income() * step
            cars = self.car_income() * step
            self.coins += garbage + cars + self.bus_income() * step
            need = self.level_up[self.player_level][3]
            if self.bar < need:
                self.bar += garbage
            self.bar += cars  # the end-point bonus fills the bar even when it is full
            if self.bar >= need:
                self.coins += self.level_up[self.player_level][1]
                self.bar = 0.0
                self.player_level += 1
                self.level_times[self.player_level] = self.time + step
            self.time += step
            self.buy_what_it_can()
            if self.time - self.session_start >= SESSION_SECONDS:
                self.start_session()


def clock(seconds):
    seconds = int(round(seconds))
    return "%d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


def report(tables):
    player = Player(tables)
    player.run(PLAYER_LEVELS)
    first = player.purchases[0]
    lines = ["first purchase: %s at %.0f s" % (first[1], first[0])]
    for level in (2, 5, 10, 15, 20, 25, 30, 35):
        lines.append("player level %2d at %s" % (level, clock(player.level_times[level])))
    times = player.level_times
    lines.append("seconds per player level: " +
                 " ".join("%.0f" % (times[v + 1] - times[v]) for v in range(1, PLAYER_LEVELS)))
    for track in ("tools", "speed", "garbage", "streetlamp", "bus"):
        bought = [0.0] + [p[0] for p in player.purchases if p[1] == track]
        gaps = " ".join("%.0f" % (b - a) for a, b in zip(bought, bought[1:]))
        lines.append("%-10s maxed at %s; seconds between purchases: %s"
                     % (track, clock(bought[-1]), gaps))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="print the figures, write nothing")
    args = parser.parse_args()
    tables = registered_tables()
    if not args.check:
        for name, (header, rows) in {**tables, **unread_tables()}.items():
            write_csv(name, header, rows)
    print(report(tables))
    return 0


if __name__ == "__main__":
    sys.exit(main())
