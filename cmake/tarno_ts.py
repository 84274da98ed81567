#!/usr/bin/env python3
"""Updates the translation catalogues from the sources with lupdate.

Each unit (a folder with a translations/ folder, see tarno_translations.cmake)
has its sources and one or more catalogues per language. lupdate writes every
text of the unit's sources into each of them; afterwards a catalogue keeps the
texts it held before and the new texts that belong to it (the catalogue with
most texts of the same context, else the unit's main catalogue), so that every
text stays in one catalogue of its unit. Texts no source holds any more are
dropped (-no-obsolete). The German catalogues carry the source as their
translation.

  tarno_ts.py --lupdate /usr/bin/lupdate --root <source dir> --units <file>
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ('de', 'en', 'ru')
CONTEXT_RE = re.compile(r'<context>\n\s*<name>(.*?)</name>\n(.*?)</context>\n', re.S)
MESSAGE_RE = re.compile(r'[ \t]*<message[^>]*>\n.*?</message>\n', re.S)
SOURCE_RE = re.compile(r'<source>(.*?)</source>', re.S)
UNFINISHED_RE = re.compile(r'<translation type="unfinished"(?:/>|>.*?</translation>)', re.S)


def read_units(path):
    """unit -> {'src': [...], 'ts': [...]} from lines "unit<TAB>kind<TAB>path"."""
    units = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                continue
            unit, kind, p = line.split('\t')
            units.setdefault(unit, {'src': [], 'ts': []})[kind].append(p)
    return units


def keys_of(path):
    """The (context, source) keys of a catalogue, in file order."""
    out = []
    for c in ET.parse(path).getroot().findall('context'):
        name = c.findtext('name') or ''
        for m in c.findall('message'):
            out.append((name, m.findtext('source') or ''))
    return out


def xml_text(raw):
    return ET.fromstring('<t>%s</t>' % raw).text or ''


def catalogues(root, unit, lang):
    out = []
    for d in unit['ts']:
        out += sorted(glob.glob(os.path.join(root, d, '*_%s.ts' % lang)))
    return out


def base_name(path):
    return os.path.relpath(path)[:-len('_xx.ts')]


def main_catalogue(unit_name, bases):
    """The catalogue named like the unit's folder, else the first."""
    folder = os.path.basename(unit_name)
    for b in bases:
        if os.path.basename(b) == folder:
            return b
    return bases[0]


def update_unit(args, name, unit):
    files = {lang: catalogues(args.root, unit, lang) for lang in LANGUAGES}
    if not files['en']:
        return 0
    before = {f: keys_of(f) for lang in LANGUAGES for f in files[lang]}
    # New texts go to the catalogue with most texts of their context; chosen
    # on the English catalogues, the same for every language.
    bases = [base_name(f) for f in files['en']]
    count = {}
    for f in files['en']:
        for ctx, _ in before[f]:
            count.setdefault(ctx, {}).setdefault(base_name(f), 0)
            count[ctx][base_name(f)] += 1
    main = main_catalogue(name, bases)

    def home(key):
        per = count.get(key[0])
        if not per:
            return main
        return max(bases, key=lambda b: (per.get(b, 0), b == main))

    cmd = [args.lupdate, '-silent', '-no-obsolete', '-no-sort', '-locations', 'none', '-extensions', 'cpp,h,ui',
           '-I', args.root]
    cmd += [os.path.join(args.root, s) for s in unit['src']]
    cmd += ['-ts'] + [f for lang in LANGUAGES for f in files[lang]]
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        sys.stderr.write(r.stdout + r.stderr)
        return 1
    for line in r.stderr.splitlines():
        sys.stderr.write('%s\n' % line)
    for lang in LANGUAGES:
        held = set()
        for f in files[lang]:
            held.update(before[f])
        for f in files[lang]:
            mine = set(before[f])
            with open(f, encoding='utf-8') as fh:
                text = fh.read()
            german = re.search(r'<TS[^>]*\slanguage="de', text) is not None

            def keep_context(mc):
                ctx = xml_text(mc.group(1))
                kept = []
                for mm in MESSAGE_RE.finditer(mc.group(2)):
                    block = mm.group(0)
                    raw = SOURCE_RE.search(block).group(1)
                    key = (ctx, xml_text(raw))
                    if key not in mine and (key in held or home(key) != base_name(f)):
                        continue
                    if german:
                        block = UNFINISHED_RE.sub(lambda _m: '<translation>%s</translation>' % raw, block)
                    kept.append(block)
                if not kept:
                    return ''
                head = mc.group(0)[:mc.start(2) - mc.start(0)]
                return head + ''.join(kept) + '</context>\n'

            new = CONTEXT_RE.sub(keep_context, text)
            if new != text:
                with open(f, 'w', encoding='utf-8') as fh:
                    fh.write(new)
    return 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--lupdate', required=True)
    p.add_argument('--root', required=True)
    p.add_argument('--units', required=True)
    args = p.parse_args()
    os.chdir(args.root)
    failed = 0
    for name, unit in sorted(read_units(args.units).items()):
        failed |= update_unit(args, name, unit)
    return failed


if __name__ == '__main__':
    sys.exit(main())
