#!/usr/bin/env python3
"""Plays five years with the bot over many seeds, and prints the tables of docs/balance.md.

Exits with 1 when the game misses one of its targets. Build the release preset first.
"""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import median

BOT = Path(__file__).resolve().parent.parent / "build/release/bin/inkyears-bot"
POLICIES = ("steady", "ads", "careless")
YEARS = 5


def play(policy, seed):
    """One report for each year that was played."""
    run = subprocess.run([BOT, "--policy", policy, "--seed", str(seed)], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"{policy}, seed {seed}, failed:\n{run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines()[:-1]]


def spread(values):
    values = list(values)
    return f"{round(median(values)):,} ({min(values):,} – {max(values):,})"


def in_year(game, year):
    return game[min(year, len(game)) - 1]


def year_of_house(game, level):
    return next((report["year"] for report in game if report["house"] >= level), YEARS + 1)


def figures():
    """The rows of the first table: a name, and how to read it from one game."""
    for key in ("fans", "money", "house"):
        for year in range(1, YEARS + 1):
            yield f"{key}, end of year {year}", lambda game, key=key, year=year: in_year(game, year)[key]
    yield "mean skill", lambda game: sum(game[-1]["skills"]) // 4
    yield "books finished", lambda game: game[-1]["books"]
    yield "first prizes", lambda game: game[-1]["firstPrizes"]
    yield "place on the wealth list", lambda game: game[-1]["wealthRank"]
    yield "themes unlocked", lambda game: game[-1]["themes"]
    yield "pieces of furniture", lambda game: game[-1]["furniture"]
    yield "tasks left open", lambda game: len(game[-1]["openTasks"])


def targets(games):
    """Each target with what was measured and whether that meets it."""
    steady = games["steady"]
    total = len(steady)

    def seeds(name, test, least=1.0, most=1.0):
        count = sum(1 for game in steady if test(game))
        return name, f"{count} of {total}", least * total <= count <= most * total

    def final(policy, key):
        return median(game[-1][key] for game in games[policy])

    yield seeds("never bankrupt", lambda game: not game[-1]["bankrupt"])
    yield seeds("a contract within four months", lambda game: 0 < game[-1]["firstContractDay"] <= 40)
    yield seeds("a book finished in year 1", lambda game: game[0]["books"] > 0)
    yield seeds("house 3 by the end of year 2", lambda game: year_of_house(game, 3) <= 2)
    villa = median(year_of_house(game, 7) for game in steady)
    yield "house 7 in year 4 or 5 (median)", f"year {villa:g}", 4 <= villa <= 5
    yield seeds("all four websites used", lambda game: min(game[-1]["uploads"]) > 0)
    yield seeds("publication, TV and film in 80% or more", lambda game: min(game[-1]["contracts"]) > 0, 0.8)
    yield seeds("a first prize in half or more", lambda game: game[-1]["firstPrizes"] > 0, 0.5)
    yield seeds("still gains fans in year 5", lambda game: in_year(game, 5)["fans"] > in_year(game, 4)["fans"])
    yield seeds("first on the wealth list in 10% to 60%", lambda game: game[-1]["wealthRank"] == 1, 0.1, 0.6)
    share = final("careless", "fans") / final("steady", "fans")
    yield "`careless` has under a tenth of the fans", f"{share:.2%}", share < 0.1
    for key in ("fans", "money"):
        lead = final("ads", key) / final("steady", key)
        yield f"`ads` ends ahead in {key}", f"{lead:.1f} times", lead > 1


def main():
    flags = argparse.ArgumentParser(description=__doc__)
    flags.add_argument("--seeds", type=int, default=20)
    flags.add_argument("--jobs", type=int, default=os.cpu_count())
    options = flags.parse_args()
    with ThreadPoolExecutor(options.jobs) as pool:
        games = {policy: list(pool.map(play, [policy] * options.seeds, range(1, options.seeds + 1)))
                 for policy in POLICIES}

    print("| median (least – most) | " + " | ".join(POLICIES) + " |\n|---|---|---|---|")
    for name, read in figures():
        print(f"| {name} | " + " | ".join(spread(map(read, games[policy])) for policy in POLICIES) + " |")

    results = list(targets(games))
    print("\n| target for `steady` | measured | met |\n|---|---|---|")
    for name, measured, met in results:
        print(f"| {name} | {measured} | {'yes' if met else 'NO'} |")

    never = set.intersection(*(set(game[-1]["openTasks"]) for policy in POLICIES for game in games[policy]))
    print(f"\nTasks that no game completed: {', '.join(map(str, sorted(never))) or 'none'}.")
    return 0 if all(met for _, _, met in results) else 1


if __name__ == "__main__":
    sys.exit(main())
