#!/usr/bin/env python3
"""Writes the balance tables (data/tables/*.csv) from the formulas below and
checks the resulting curve with a small model of a player.

    python3 data/tables/generate.py            # write the CSVs, print the figures
    python3 data/tables/generate.py --check    # print the figures only

The formulas and the income model are explained in README.md beside this file.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# --- Income model: what the city pays (set by the scene content) -----------
FPS = 60  # frames per second; the city scrolls C(S) + lamp units per frame
TILE_LENGTH = 153.0  # world units per tile
ITEMS_PER_TILE = 40  # garbage items on one tile: two of each level
GARBAGE_LEVELS = 20  # item levels are spread evenly over 1..20
CAR_LAP_SECONDS = 8.0  # path seconds of one lap; the route runs at time scale C(S)

# --- Reference income --------------------------------------------------------
# I(k): coins per second from garbage with tools, speed and garbage all at
# level k (streetlamp 1, no bus, no car). Prices are numbers of seconds of
# I(k) at the level where they are paid, so the tables follow the income
# model when its parameters change.
UPGRADE_LEVELS = 20
TOOL_VALUE_BASE = 2.0  # BasePrice(T) = base * growth^(T-1): coins per item
TOOL_VALUE_GROWTH = 1.25
CITY_SPEED_BASE = 0.2  # CitySpeed(S) = base + step * (S-1): units per frame
CITY_SPEED_STEP = 0.018


def item_value(k):
    return TOOL_VALUE_BASE * TOOL_VALUE_GROWTH ** (k - 1)


def city_speed(k):
    return CITY_SPEED_BASE + CITY_SPEED_STEP * (k - 1)


def reference_income(k):
    tiles_per_second = FPS * city_speed(k) / TILE_LENGTH
    payable_items = ITEMS_PER_TILE * k / GARBAGE_LEVELS
    return tiles_per_second * payable_items * item_value(k)


# --- Upgrade prices -----------------------------------------------------------
# LvPice(k) = track * W(k) * I(k), with W(k) = min(W_CAP, W_FIRST * W_GROWTH^(k-1))
# seconds: early levels come quickly, later ones each take up to W_CAP
# seconds of the income the player has then.
W_FIRST = 18.0
W_GROWTH = 1.62
W_CAP = 3700.0
TOOLS_FACTOR = 1.0
SPEED_FACTOR = 1.1
GARBAGE_FACTOR = 0.7


def wait_seconds(k):
    return min(W_CAP, W_FIRST * W_GROWTH ** (k - 1))


def upgrade_price(factor, k):
    return nice(factor * wait_seconds(k) * reference_income(k))


# --- Player level (1..35) -----------------------------------------------------
# Each world is played from level-1 upgrades at its own prices, so the
# level-up bar follows the income a player has in the world the level is
# reached in. The levels of a world are spread over its planned time (for a
# player without videos; one with every video has double income and gets
# there in about half):
# level j of the n levels of world w is reached WORLD_SECONDS[w] * (j / n)^LEVEL_SHAPE
# after the world opens. LvExperience(L) is what the model player (below) fills
# the bar with in that level's span; LvExpectedReward(L) is REWARD_SECONDS of
# the bar's rate as the level begins (the flying bonus pays it too, about
# every 50 s, so it stays small), and LvRewardTimes three times that.
PLAYER_LEVELS = 35
WORLD_LEVELS = [(1, 15), (15, 25), (25, 35)]  # player levels from opening to the next world
WORLD_SECONDS = [42 * 60, 4.2 * 3600, 9.3 * 3600]
LEVEL_SHAPE = 1.3
REWARD_SECONDS = 4.0
VIDEO_MULTIPLE = 3  # LvRewardTimes = multiple * LvExpectedReward


# --- Decorations (levels 1..5) ------------------------------------------------
# Decoration level L is priced like a tools upgrade at level 4L, times a factor.
DECORATION_LEVELS = 5
DECORATION_UPGRADE_STEP = 4
LAMP_PRICE_FACTOR = 1.5
LAMP_BONUS_PERCENT = [0, 10, 20, 35, 50]  # added scroll speed, of CitySpeed(1)
BUS_PRICE_FACTOR = 1.2
BUS_INTERVAL = [30, 25, 20, 15, 10]  # seconds between payments
BUS_INCOME_SHARE = 0.3  # bus level L pays this share of I(4L) per second


def decoration_price(factor, level):
    return factor * upgrade_price(TOOLS_FACTOR, DECORATION_UPGRADE_STEP * level)


# --- Each world's own prices ------------------------------------------------
# World_1 pays the prices above; worlds 2 to 4 pay them times a multiple that
# runs geometrically from WORLD_PRICE_START at level 1 to WORLD_PRICE_END at
# level 20 (the game prices decoration level L with the multiple of level 4L).
# Below 1 at the start and above at the end, a world opens quickly and then
# slows; the reverse makes its first levels the hard ones.
WORLD_PRICE_START = [1.0, 1.0, 1.0]  # World_2, World_3, World_4
WORLD_PRICE_END = [1.0, 1.0, 1.0]


def world_price_multiple(world, k):
    """The multiple of the shared price from upgrade level k in world 1..4."""
    if world == 1:
        return 1.0
    start, end = WORLD_PRICE_START[world - 2], WORLD_PRICE_END[world - 2]
    return round(start * (end / start) ** ((k - 1) / (UPGRADE_LEVELS - 1)), 4)


# --- Offline reward -----------------------------------------------------------
# Row i pays OFFLINE_MINUTES[i] minutes of the garbage income of the first
# levels (OfflineBaseReward), three times that after a video. The game grows
# both by the income multiple of the levels of the world the player left, so
# they stay so many minutes of garbage income wherever that is.
OFFLINE_TIMERS = [60, 300, 900, 1800, 3600, 7200, 14400, 28800]  # seconds away
OFFLINE_MINUTES = [0.2, 0.5, 1, 1.5, 2.5, 4, 6, 8]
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
    return [t, nice(item_value(t)), upgrade_price(TOOLS_FACTOR, t)]


def speed_row(s):
    return [s, round(city_speed(s), 4), upgrade_price(SPEED_FACTOR, s)]


def garbage_row(g):
    # BasePricex is not read by the game; it records the income multiple.
    return [g, float(g), upgrade_price(GARBAGE_FACTOR, g)]


def streetlamp_row(level):
    percent = LAMP_BONUS_PERCENT[level - 1]
    return [level, nice(decoration_price(LAMP_PRICE_FACTOR, level)),
            round(CITY_SPEED_BASE * percent / 100, 4), float(percent)]


def bus_row(level):
    interval = BUS_INTERVAL[level - 1]
    payment = nice(BUS_INCOME_SHARE * interval * reference_income(DECORATION_UPGRADE_STEP * level))
    return [level, nice(decoration_price(BUS_PRICE_FACTOR, level)), float(interval), payment]


def level_spans():
    """{player level: (world index, seconds after the world opened when the
    level begins, when it ends)} for the levels 1 to 34 that are filled."""
    spans = {}
    for w, (first, last) in enumerate(WORLD_LEVELS):
        n = last - first
        for j in range(n):
            spans[first + j] = (w, WORLD_SECONDS[w] * (j / n) ** LEVEL_SHAPE,
                                WORLD_SECONDS[w] * ((j + 1) / n) ** LEVEL_SHAPE)
    return spans


def level_up_rows(tables):
    """The level-up table from each world's model played without level-ups."""
    models = []
    for w in range(len(WORLD_LEVELS) + 1):
        models.append(Player(tables, level_up=None, world=w + 1))
        models[-1].run((WORLD_SECONDS + [0])[w] + 60)
    spans = level_spans()
    rows = []
    reward = 1
    for level in range(1, PLAYER_LEVELS + 1):
        # The last level is never filled; it begins as the last world opens.
        w, begin, end = spans.get(level, (len(WORLD_LEVELS), 0.0, 0.0))
        model = models[w]
        experience = max(1, int(nice(model.bar_between(begin, end))))
        # A world opens at level-1 upgrades, so its first levels would pay
        # what the game's first level pays; a higher level never pays less.
        reward = max(reward, int(nice(REWARD_SECONDS * model.bar_rate_at(begin))))
        rows.append([level, reward, VIDEO_MULTIPLE * reward, experience])
    return rows


def world_price_rows():
    return [[k] + [world_price_multiple(w, k) for w in (2, 3, 4)]
            for k in range(1, UPGRADE_LEVELS + 1)]


def offline_rows():
    rows = []
    for i, (timer, minutes) in enumerate(zip(OFFLINE_TIMERS, OFFLINE_MINUTES), start=1):
        plain = nice(minutes * 60 * reference_income(1))
        rows.append([i, float(timer), plain, nice(OFFLINE_VIDEO_MULTIPLE * plain)])
    return rows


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


def world_tables():
    """The tables a world's income and prices come from."""
    return {
        "LevelUpCitySpeedModel_Speed": (["Lv", "CitySpeed", "LvPice"],
                                        [speed_row(v) for v in range(1, UPGRADE_LEVELS + 1)]),
        "LevelUpToolsModel_ToolPrice": (["Lv", "BasePrice", "LvPice"],
                                        [tools_row(v) for v in range(1, UPGRADE_LEVELS + 1)]),
        "LevelUpGarbageModel_Garbage": (["Lv", "BasePricex", "LvPice"],
                                        [garbage_row(v) for v in range(1, UPGRADE_LEVELS + 1)]),
        "LeevelBusUpgrades_Stands": (["Lv", "LvPice", "LvPSIncome", "LvPSIncomePrice"],
                                     [bus_row(v) for v in range(1, DECORATION_LEVELS + 1)]),
        "LeevelStreetlampUpgrades_Decoration": (
            ["Lv", "LvPice", "LvPSIncome", "LvPSIncomePrice"],
            [streetlamp_row(v) for v in range(1, DECORATION_LEVELS + 1)]),
    }


def registered_tables():
    tables = world_tables()
    tables["LevelUpModel_LevelUp"] = (["Lv", "LvExpectedReward", "LvRewardTimes", "LvExperience"],
                                      level_up_rows(tables))
    tables["LevelOfflineRewardModel_OfflineReward"] = (
        ["Id", "Timer", "OfflineBaseReward", "OfflineReward"], offline_rows())
    tables["WorldPriceModel_Price"] = (["Lv", "World_2", "World_3", "World_4"],
                                       world_price_rows())
    return tables


def cell(value):
    if isinstance(value, int):
        return str(value)
    text = repr(round(float(value), 6))
    return text[:-2] if text.endswith(".0") else text


def write_csv(folder, name, header, rows):
    with open(os.path.join(folder, name + ".csv"), "w", newline="\n") as out:
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(cell(v) for v in row) + "\n")


# --- The model player -------------------------------------------------------
class Player:
    """Plays one world from its start without videos: collects every payable
    item and the convoy's end-point bonuses (as many cars as the garbage
    level), the decoration income, claims each level-up plainly the moment
    the bar is full (when given the level-up table) and buys the cheapest
    affordable upgrade or decoration at once (upgrades need a balance above
    the price, decorations one at least equal to it)."""

    def __init__(self, tables, level_up, world=1):
        def by_key(name):
            return {row[0]: row for row in tables[name][1]}

        self.world = world
        self.tools = by_key("LevelUpToolsModel_ToolPrice")
        self.speed = by_key("LevelUpCitySpeedModel_Speed")
        self.garbage = by_key("LevelUpGarbageModel_Garbage")
        self.lamp = by_key("LeevelStreetlampUpgrades_Decoration")
        self.bus = by_key("LeevelBusUpgrades_Stands")
        self.level_up = level_up
        self.levels = {"tools": 1, "speed": 1, "garbage": 1, "streetlamp": 1, "bus": 1}
        self.player_level = 1
        self.coins = 0.0
        self.bar = 0.0
        self.time = 0.0
        self.purchases = []  # (time, track, new level)
        self.level_times = {1: 0.0}
        self.samples = []  # (time, bar rate, income rate)

    def garbage_income(self):
        lv = self.levels
        distance = self.speed[lv["speed"]][1] + self.lamp[lv["streetlamp"]][2]
        tiles_per_second = FPS * distance / TILE_LENGTH
        payable_items = ITEMS_PER_TILE * lv["garbage"] / GARBAGE_LEVELS
        return tiles_per_second * payable_items * self.tools[lv["tools"]][1]

    def car_income(self):
        """Each car pays BasePrice of the tools row keyed by the speed level, once a lap."""
        speed = self.levels["speed"]
        laps_per_second = self.speed[speed][1] / CAR_LAP_SECONDS
        return self.levels["garbage"] * laps_per_second * self.tools[speed][1]

    def bus_income(self):
        """One schedule per decoration kind at level 2 or more, paying the bus row."""
        lv = self.levels
        schedules = (lv["streetlamp"] >= 2) + (lv["bus"] >= 2)
        row = self.bus[lv["bus"]]
        return schedules * row[3] / row[2]

    def offers(self):
        lv = self.levels
        for track, table, top in (("tools", self.tools, UPGRADE_LEVELS),
                                  ("speed", self.speed, UPGRADE_LEVELS),
                                  ("garbage", self.garbage, UPGRADE_LEVELS),
                                  ("streetlamp", self.lamp, DECORATION_LEVELS),
                                  ("bus", self.bus, DECORATION_LEVELS)):
            if lv[track] < top:
                upgrade = track in ("tools", "speed", "garbage")
                price = table[lv[track]][-1 if upgrade else 1]
                step = 1 if upgrade else DECORATION_UPGRADE_STEP
                # As the game computes it, in floats: the shared price times the multiple.
                yield price * world_price_multiple(self.world, step * lv[track]), track, upgrade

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

    def run(self, until, step=1.0):
        while self.time < until:
            bar = self.garbage_income() + self.car_income()
            income = bar + self.bus_income()
            self.samples.append((self.time, bar, income))
            self.coins += income * step
            self.bar += bar * step
            if self.level_up and self.player_level < PLAYER_LEVELS:
                row = self.level_up[self.player_level]
                if self.bar >= row[3]:
                    self.coins += row[1]
                    self.bar = 0.0
                    self.player_level += 1
                    self.level_times[self.player_level] = self.time + step
            self.time += step
            self.buy_what_it_can()

    def bar_rate_at(self, t):
        return self.samples[min(int(t), len(self.samples) - 1)][1]

    def income_at(self, t):
        return self.samples[min(int(t), len(self.samples) - 1)][2]

    def bar_between(self, begin, end):
        return sum(s[1] for s in self.samples[int(begin):int(end)])


# The parameters a tuner may set, with the bounds it searches them in. The
# values scripts/tune.py found are kept in TUNED and replace the ones above.
TUNED = os.path.join(HERE, "params.json")
TUNABLE = {
    "W_FIRST": (8.0, 40.0),
    "W_GROWTH": (1.3, 2.0),
    "W_CAP": (1500.0, 6000.0),
    "SPEED_FACTOR": (0.6, 1.8),
    "GARBAGE_FACTOR": (0.4, 1.4),
    "LAMP_PRICE_FACTOR": (0.8, 3.0),
    "BUS_PRICE_FACTOR": (0.6, 3.0),
    "BUS_INCOME_SHARE": (0.05, 0.5),
    "WORLD_SECONDS": [(25 * 60, 70 * 60), (2.0 * 3600, 7.0 * 3600), (5.0 * 3600, 14.0 * 3600)],
    "LEVEL_SHAPE": (1.0, 1.8),
    "REWARD_SECONDS": (1.0, 8.0),
    "OFFLINE_MINUTES": [(0.05, 1.0), (0.1, 2.0), (0.2, 4.0), (0.3, 6.0), (0.5, 10.0), (0.8, 15.0),
                        (1.0, 20.0), (1.2, 30.0)],
    # The bounds keep the worlds' shapes apart: World_2 and World_4 grow
    # dear, World_4 from a cheap opening; World_3 opens dear and ends about as
    # the shared curve does (cheaper, it would be bought out before level 35).
    "WORLD_PRICE_START": [(0.5, 1.0), (1.2, 2.0), (0.6, 0.85)],
    "WORLD_PRICE_END": [(1.15, 1.6), (0.9, 1.2), (1.15, 2.0)],
}
# The list parameters whose values rise along the list: a longer absence never
# pays less, a later world never takes less time.
RISING = {"OFFLINE_MINUTES", "WORLD_SECONDS"}


def use_parameters(values):
    """Sets the named parameters (lists for the list ones); an unknown name
    or a value of the wrong shape is an error naming it."""
    for name, value in values.items():
        if name not in TUNABLE:
            raise SystemExit("generate.py: %s is not a tunable parameter (%s)"
                             % (name, ", ".join(sorted(TUNABLE))))
        if isinstance(TUNABLE[name], list):
            if not isinstance(value, list) or len(value) != len(TUNABLE[name]):
                raise SystemExit("generate.py: %s needs a list of %d numbers"
                                 % (name, len(TUNABLE[name])))
            value = [float(v) for v in value]
        else:
            value = float(value)
        globals()[name] = value


def clock(seconds):
    seconds = int(round(seconds))
    return "%d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


def report(tables):
    level_up = {row[0]: row for row in tables["LevelUpModel_LevelUp"][1]}
    lines = []
    for w, (first, last) in enumerate(WORLD_LEVELS):
        player = Player(tables, level_up, world=w + 1)
        player.player_level = first
        player.run(WORLD_SECONDS[w] * 1.5)
        reached = player.level_times.get(last)
        if w == 0:
            first_buy = player.purchases[0]
            lines.append("first purchase: %s at %.0f s" % (first_buy[1], first_buy[0]))
        lines.append("world %d: player level %d to %d in %s (plan %s); upgrades then %s"
                     % (w + 1, first, last, clock(reached) if reached else "more than 1.5x the plan",
                        clock(WORLD_SECONDS[w]),
                        "/".join(str(player.levels[t]) for t in ("tools", "speed", "garbage"))))
        times = [0.0] + [p[0] for p in player.purchases if p[0] <= (reached or player.time)]
        lines.append("  longest wait between purchases: %.0f s"
                     % max(b - a for a, b in zip(times, times[1:])))
    for world in range(1, len(WORLD_LEVELS) + 2):
        player = Player(tables, None, world=world)
        player.run(24 * 3600)
        bought = player.purchases
        lines.append("world %d bought out (no video) at %s; longest wait %.0f s"
                     % (world, clock(bought[-1][0]),
                        max(b[0] - a[0] for a, b in zip(bought, bought[1:]))))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="print the figures, write nothing")
    parser.add_argument("--params", help="a JSON file of parameters to use instead of the ones "
                        "above, by name (default: params.json beside this, when there is one)")
    parser.add_argument("--out", default=HERE, help="folder for the CSVs (default: beside this)")
    args = parser.parse_args()
    params = args.params or (TUNED if os.path.exists(TUNED) else None)
    if params:
        with open(params) as f:
            use_parameters(json.load(f))
    tables = registered_tables()
    if not args.check:
        os.makedirs(args.out, exist_ok=True)
        for name, (header, rows) in {**tables, **unread_tables()}.items():
            write_csv(args.out, name, header, rows)
    print(report(tables))
    return 0


if __name__ == "__main__":
    sys.exit(main())
