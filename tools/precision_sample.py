#!/usr/bin/env python3
"""Draws a fixed random sample of the bilingual section of the generated word
table for a reader to judge, and scores a judged sample.

    python3 tools/precision_sample.py draw BUILD/data/word_table.tsv OUT.tsv [count] [seed]
    python3 tools/precision_sample.py score OUT.tsv

The sample file has the columns hungarian, esperanto, source, tier, verdict,
note; the reader writes "right" or "wrong" into the verdict column.
"""
import random
import sys


def draw(table, out, count=200, seed=20261217):
    rows = []
    with open(table, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) >= 4 and cols[0] != " ":  # the bilingual section only
                rows.append(cols[:4])
    sample = random.Random(seed).sample(rows, count)
    with open(out, "w", encoding="utf-8") as f:
        f.write(f"# {count} bilingual pairs drawn at random (seed {seed}) from the generated table of "
                f"{len(rows)} bilingual pairs, judged by a reader who did not build the list.\n")
        f.write("# hungarian\tesperanto\tsource\ttier\tverdict\tnote\n")
        for r in sample:
            f.write("\t".join(r) + "\t\t\n")


def score(path):
    right = wrong = 0
    by_source = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            verdict = cols[4] if len(cols) > 4 else ""
            key = cols[2]
            r, w = by_source.get(key, (0, 0))
            if verdict == "right":
                right += 1
                by_source[key] = (r + 1, w)
            elif verdict == "wrong":
                wrong += 1
                by_source[key] = (r, w + 1)
    total = right + wrong
    print(f"precision: {right}/{total} = {100.0 * right / total:.1f} %")
    for key, (r, w) in sorted(by_source.items()):
        print(f"  {key}: {r}/{r + w}")


if __name__ == "__main__":
    if sys.argv[1] == "draw":
        draw(sys.argv[2], sys.argv[3], *(int(a) for a in sys.argv[4:6]))
    else:
        score(sys.argv[2])
