#!/usr/bin/env python3
"""Ranks the core vocabulary's headwords by how often they occur in the
Esperanto and Hungarian texts installed on a Debian machine (the proverbs of fortunes-eo
for Esperanto, the message catalogues for Hungarian), and writes the most common ones, one per line, for the word
table's coverage test.

    python3 tools/core_rank.py data/core  [eo_count hu_count]
"""
import collections
import glob
import gzip
import os
import re
import subprocess
import sys

H_SYSTEM = {"ĉ": "ch", "ĝ": "gh", "ĥ": "hh", "ĵ": "jh", "ŝ": "sh", "ŭ": "u"}


def h_system(text):
    out = []
    for ch in text:
        low = ch.lower()
        if low in H_SYSTEM:
            rep = H_SYSTEM[low]
            out.append(rep.capitalize() if ch != low else rep)
        else:
            out.append(ch)
    return "".join(out)


def catalogue_texts(lang):
    texts = []
    for mo in sorted(glob.glob(f"/usr/share/locale/{lang}/LC_MESSAGES/*.mo")):
        if os.path.basename(mo).startswith("iso_"):
            continue  # lists of names, not running text
        try:
            po = subprocess.run(["msgunfmt", mo], capture_output=True, text=True, check=False).stdout
        except FileNotFoundError:
            sys.exit("msgunfmt is missing (Debian package gettext)")
        texts += re.findall(r'^msgstr(?:\[\d\])? "(.*)"$', po, re.M)
    return texts


def fortunes_eo():
    texts = []
    for path in sorted(glob.glob("/usr/share/games/fortunes/eo/*")):
        if path.endswith((".dat", ".u8")) or os.path.isdir(path):
            continue
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rt", encoding="utf-8", errors="replace") as f:
            texts.append(f.read())
    return texts


# The inflected forms of an Esperanto headword, by its ending, so that "hundon"
# and "hundoj" count for "hundo" but not for "hunda".
EO_FORMS = {"o": ("o", "oj", "on", "ojn"), "a": ("a", "aj", "an", "ajn"), "e": ("e", "en"),
            "i": ("i", "as", "is", "os", "us", "u")}


def eo_forms(word):
    if len(word) > 3 and word[-1] in EO_FORMS:
        stem = word[:-1]
        return [stem + ending for ending in EO_FORMS[word[-1]]]
    return [word]


def read_core(folder):
    pairs = []
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cols = line.rstrip("\n").split("\t")
                if len(cols) >= 4 and re.match(r"(ok|corrected)", cols[3]):
                    pairs.append((cols[0], cols[1]))
    return pairs


def main():
    folder = sys.argv[1]
    eo_count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    hu_count = int(sys.argv[3]) if len(sys.argv) > 3 else 150
    pairs = read_core(folder)

    eo_freq = collections.Counter()
    for text in fortunes_eo():  # proverbs and sayings: everyday language
        for w in re.findall(r"[^\W\d_]+", h_system(text).lower()):
            eo_freq[w] += 1
    hu_freq = collections.Counter()
    for text in catalogue_texts("hu"):
        for w in re.findall(r"[^\W\d_]+", text.lower()):
            hu_freq[w] += 1

    eo_words = sorted({eo for eo, _ in pairs if " " not in eo},
                      key=lambda w: (-sum(eo_freq[f] for f in eo_forms(w.lower())), w))
    hu_words = sorted({hu for _, hu in pairs if " " not in hu and not hu.startswith("~")},
                      key=lambda w: (-hu_freq[w.lower()], w))
    with open(os.path.join(folder, "most_common_eo.txt"), "w", encoding="utf-8") as f:
        f.write("# The most common Esperanto headwords of the core vocabulary, most common first.\n")
        f.writelines(w + "\n" for w in eo_words[:eo_count])
    with open(os.path.join(folder, "most_common_hu.txt"), "w", encoding="utf-8") as f:
        f.write("# The most common Hungarian words of the core vocabulary, most common first.\n")
        f.writelines(w + "\n" for w in hu_words[:hu_count])


if __name__ == "__main__":
    main()
