#!/usr/bin/python3
"""Draws the scan corpus of the OCR check: register pages and certificates of
other parishes, laid out and worded as their own books and offices word them,
drawn with Pillow in fonts the application never prints with, some tilted,
speckled and shadowed as a scanner leaves them. Writes each page as a small
grayscale PNG and expected.json with the records each page holds.

Run by hand after changing a page: /usr/bin/python3 make_corpus.py
"""

import json
import os
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = {
    "serif": "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "serif-bold": "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
    "sans": "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "sans-bold": "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "narrow": "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
    "dejavu": "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed.ttf",
    "dejavu-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf",
}


def font(name, points, dpi):
    return ImageFont.truetype(FONTS[name], int(round(points * dpi / 72.0)))


def mm(value, dpi):
    return int(round(value * dpi / 25.4))


def scanned(image, rng, tilt=0.0, specks=0, shadow=False, blur=0.0):
    """What a flatbed scanner leaves: a slight turn, dust, the binding's shadow."""
    if shadow:
        px = image.load()
        w, h = image.size
        band = w // 9
        for x in range(band):
            shade = int(70 * (1 - x / band) ** 2)
            for y in range(h):
                px[x, y] = max(0, px[x, y] - shade)
    if tilt:
        image = image.rotate(tilt, resample=Image.BICUBIC, expand=False, fillcolor=255)
    if specks:
        draw = ImageDraw.Draw(image)
        w, h = image.size
        for _ in range(specks):
            x, y = rng.randrange(w), rng.randrange(h)
            r = rng.choice([0, 0, 0, 1])
            draw.ellipse([x - r, y - r, x + r, y + r], fill=rng.randrange(60, 160))
    if blur:
        image = image.filter(ImageFilter.GaussianBlur(blur))
    return image


def table_page(title, header, widths, rows, dpi=200, fonts=("serif", "serif-bold"), size=10, rules=True,
               subtitle=None):
    """An A4 landscape page of a register book: title, ruled header cells
    (a caption's "\\n" wraps it), one act a row (a cell's "\\n" wraps it)."""
    page = Image.new("L", (mm(297, dpi), mm(210, dpi)), 255)
    draw = ImageDraw.Draw(page)
    body = font(fonts[0], size, dpi)
    head = font(fonts[1], size, dpi)
    big = font(fonts[1], size + 4, dpi)
    line = int(body.size * 1.35)
    x0, y = mm(12, dpi), mm(12, dpi)
    draw.text((x0, y), title, font=big, fill=0)
    y += int(big.size * 1.6)
    if subtitle:
        draw.text((x0, y), subtitle, font=body, fill=0)
        y += line * 2
    else:
        y += line // 2
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + mm(w, dpi))
    pad = mm(1.5, dpi)
    head_lines = max(c.count("\n") + 1 for c in header)
    head_h = head_lines * line + 2 * pad
    draw.line([(xs[0], y), (xs[-1], y)], fill=0, width=2)
    for i, caption in enumerate(header):
        for k, part in enumerate(caption.split("\n")):
            draw.text((xs[i] + pad, y + pad + k * line), part, font=head, fill=0)
    y += head_h
    draw.line([(xs[0], y), (xs[-1], y)], fill=0, width=2)
    top = y - head_h
    for row in rows:
        lines = max(c.count("\n") + 1 for c in row)
        h = lines * line + 2 * pad
        for i, cell in enumerate(row):
            for k, part in enumerate(cell.split("\n")):
                draw.text((xs[i] + pad, y + pad + k * line), part, font=body, fill=0)
        y += h
        if rules:
            draw.line([(xs[0], y), (xs[-1], y)], fill=0, width=1)
    if rules:
        for x in xs:
            draw.line([(x, top), (x, y)], fill=0, width=1)
    return page


def certificate_page(blocks, dpi=200, fonts=("sans", "sans-bold"), size=11):
    """An A4 portrait certificate: lines of text, and rows of captions over
    boxes with the value inside (several boxes side by side in a row)."""
    page = Image.new("L", (mm(210, dpi), mm(297, dpi)), 255)
    draw = ImageDraw.Draw(page)
    body = font(fonts[0], size, dpi)
    small = font(fonts[0], size - 2, dpi)
    bold = font(fonts[1], size + 5, dpi)
    left, right = mm(18, dpi), mm(192, dpi)
    y = mm(16, dpi)
    for block in blocks:
        kind = block[0]
        if kind == "text":
            _, text, where, style = block
            f = bold if style == "title" else small if style == "small" else body
            tw = draw.textlength(text, font=f)
            x = left if where == "left" else right - tw if where == "right" else (left + right - tw) / 2
            draw.text((x, y), text, font=f, fill=0)
            y += int(f.size * (1.9 if style == "title" else 1.5))
        elif kind == "gap":
            y += mm(block[1], dpi)
        elif kind == "boxes":
            # [(caption, value, share of the width)]
            cells = block[1]
            total = sum(c[2] for c in cells)
            x = left
            box_h = int(body.size * 1.9)
            for caption, value, share in cells:
                w = int((right - left - mm(3, dpi) * (len(cells) - 1)) * share / total)
                draw.text((x, y), caption, font=small, fill=0)
                by = y + int(small.size * 1.35)
                draw.rectangle([x, by, x + w, by + box_h], outline=0, width=2)
                draw.text((x + mm(2, dpi), by + (box_h - body.size) // 2 - 2), value, font=body, fill=0)
                x += w + mm(3, dpi)
            y += int(small.size * 1.35) + box_h + mm(4, dpi)
    return page


def save(name, image, dpi, expected, register, records, note):
    path = os.path.join(HERE, name)
    image.save(path, optimize=True, dpi=(dpi, dpi))
    expected.append({"file": name, "register": register, "about": note, "records": records})


def main():
    rng = random.Random(95)
    expected = []

    # 1. A baptism book of 1962: Latin title, the year in the heading and bare
    # row numbers, birth days written as day and Roman month under the year,
    # the mother with her maiden name in brackets, godparents in one cell.
    dpi = 200
    page = table_page(
        "Liber Baptisatorum — Parafia Wniebowzięcia NMP w Lipnicy — Anno Domini 1962",
        ["Lp.", "Dzień\nurodzenia", "Data\nchrztu", "Imię i nazwisko\ndziecka", "Ojciec", "Matka\n(nazwisko rodowe)",
         "Rodzice\nchrzestni", "Ochrzcił"],
        [12, 24, 24, 40, 36, 44, 46, 38],
        [["1", "3 II", "11 II", "Marek Zawada", "Tomasz Zawada", "Irena z d. Cichoń", "Jerzy Cichoń\nLucyna Baran",
          "ks. Marian Socha"],
         ["2", "14 II", "25 II", "Ewa Bednarz", "Kazimierz Bednarz", "Danuta z d. Pietrzyk",
          "Roman Pietrzyk\nHalina Gruca", "ks. Marian Socha"],
         ["3", "28 II", "11 III", "Paweł Kubiak", "Józef Kubiak", "Stefania z d. Mróz", "Leon Mróz\nBarbara Wilk",
          "ks. Edward Rataj"]],
        dpi=dpi)
    save("baptism_book_1962.png", scanned(page, rng, specks=400), dpi, expected, "chrzest", [
        {"act_number": "1/1962", "date_of_birth": "1962-02-03", "date_of_sacrament": "1962-02-11",
         "first_name": "Marek", "last_name": "Zawada", "father_name": "Tomasz Zawada",
         "mother_name": "Irena z domu Cichoń", "mother_maiden_name": "Cichoń",
         "godparents_or_witnesses": ["Jerzy Cichoń", "Lucyna Baran"], "priest_or_bishop": "ks. Marian Socha"},
        {"act_number": "2/1962", "date_of_birth": "1962-02-14", "date_of_sacrament": "1962-02-25",
         "first_name": "Ewa", "last_name": "Bednarz", "father_name": "Kazimierz Bednarz",
         "mother_name": "Danuta z domu Pietrzyk", "mother_maiden_name": "Pietrzyk",
         "godparents_or_witnesses": ["Roman Pietrzyk", "Halina Gruca"], "priest_or_bishop": "ks. Marian Socha"},
        {"act_number": "3/1962", "date_of_birth": "1962-02-28", "date_of_sacrament": "1962-03-11",
         "first_name": "Paweł", "last_name": "Kubiak", "father_name": "Józef Kubiak",
         "mother_name": "Stefania z domu Mróz", "mother_maiden_name": "Mróz",
         "godparents_or_witnesses": ["Leon Mróz", "Barbara Wilk"], "priest_or_bishop": "ks. Edward Rataj"},
    ], "baptism book, bare days under the year, Roman months, maiden name in brackets")

    # 2. A marriage book, scanned tilted with dust and the binding's shadow:
    # each spouse's birth date in the spouse's columns, dates with month names
    # and "r.", two witnesses in one cell, the priest without his title.
    dpi = 200
    page = table_page(
        "Księga Małżeństw parafii św. Marcina w Tarnowcu",
        ["Nr aktu", "Data zawarcia\nmałżeństwa", "Narzeczony", "ur.", "Narzeczona", "ur.", "Świadkowie",
         "Asystował"],
        [18, 36, 36, 26, 40, 26, 48, 36],
        [["14/2019", "7 września 2019 r.", "Michał Ptak", "2.05.1991", "Agata Sowa", "19.11.1993",
          "Kamil Ptak,\nJoanna Sowa", "Robert Gąsior"],
         ["15/2019", "21 września 2019 r.", "Łukasz Bielak", "30.01.1990", "Monika Rudnik", "8.08.1992",
          "Piotr Rudnik,\nEdyta Bielak", "Robert Gąsior"]],
        dpi=dpi, fonts=("dejavu", "dejavu-bold"))
    save("marriage_book_tilted.png", scanned(page, rng, tilt=0.7, specks=2500, shadow=True), dpi, expected, "slub", [
        {"act_number": "14/2019", "date_of_sacrament": "2019-09-07", "first_name": "Michał", "last_name": "Ptak",
         "husband_birth_date": "1991-05-02", "mother_name": "Agata Sowa", "wife_birth_date": "1993-11-19",
         "godparents_or_witnesses": ["Kamil Ptak", "Joanna Sowa"], "priest_or_bishop": "Robert Gąsior"},
        {"act_number": "15/2019", "date_of_sacrament": "2019-09-21", "first_name": "Łukasz", "last_name": "Bielak",
         "husband_birth_date": "1990-01-30", "mother_name": "Monika Rudnik", "wife_birth_date": "1992-08-08",
         "godparents_or_witnesses": ["Piotr Rudnik", "Edyta Bielak"], "priest_or_bishop": "Robert Gąsior"},
    ], "marriage book, tilted with dust and shadow, spouses' birth dates in their columns")

    # 3. A book of the dead with Latin captions.
    dpi = 200
    page = table_page(
        "Liber Defunctorum Paroeciae S. Michaelis Archangeli — 1938",
        ["Numerus", "Nomen et cognomen\ndefuncti", "Dies\nmortis", "Dies\nsepulturae", "Causa mortis",
         "Locus sepulturae", "Sacerdos"],
        [22, 50, 30, 30, 40, 48, 42],
        [["31", "Jan Gawlik", "2 III 1938", "5 III 1938", "gruźlica", "cmentarz parafialny", "ks. Antoni Kuc"],
         ["32", "Maria Pająk", "9 III 1938", "12 III 1938", "zapalenie płuc", "cmentarz parafialny",
          "ks. Antoni Kuc"]],
        dpi=dpi, fonts=("serif", "serif-bold"))
    save("funeral_book_latin.png", scanned(page, rng, tilt=-0.4, specks=800), dpi, expected, "zgon", [
        {"act_number": "31/1938", "first_name": "Jan", "last_name": "Gawlik", "date_of_death": "1938-03-02",
         "date_of_sacrament": "1938-03-05", "cause_of_death": "gruźlica", "place_or_parish": "cmentarz parafialny",
         "priest_or_bishop": "ks. Antoni Kuc"},
        {"act_number": "32/1938", "first_name": "Maria", "last_name": "Pająk", "date_of_death": "1938-03-09",
         "date_of_sacrament": "1938-03-12", "cause_of_death": "zapalenie płuc",
         "place_or_parish": "cmentarz parafialny", "priest_or_bishop": "ks. Antoni Kuc"},
    ], "book of the dead, Latin captions, Roman months")

    # 4. A first communion list: one caption naming two fields (school and class).
    dpi = 200
    page = table_page(
        "Lista dzieci przystępujących do I Komunii Świętej — 2023",
        ["Lp.", "Nazwisko i imię", "Data ur.", "Szkoła / klasa", "Data I Komunii", "Celebrans"],
        [14, 54, 34, 64, 40, 50],
        [["1", "Adamczyk Julia", "04.06.2014", "SP nr 3 w Lipnicy, 3a", "21.05.2023", "ks. Jan Stec"],
         ["2", "Borowiec Filip", "17.09.2014", "SP nr 3 w Lipnicy, 3b", "21.05.2023", "ks. Jan Stec"],
         ["3", "Cygan Natalia", "30.01.2014", "SP w Olszynach, 3", "21.05.2023", "ks. Jan Stec"]],
        dpi=dpi, fonts=("sans", "sans-bold"))
    save("communion_list.png", scanned(page, rng, specks=300), dpi, expected, "komunia", [
        {"act_number": "1/2023", "last_name": "Adamczyk", "first_name": "Julia", "date_of_birth": "2014-06-04",
         "school_name": "SP nr 3 w Lipnicy", "class_name": "3a", "date_of_sacrament": "2023-05-21",
         "priest_or_bishop": "ks. Jan Stec"},
        {"act_number": "2/2023", "last_name": "Borowiec", "first_name": "Filip", "date_of_birth": "2014-09-17",
         "school_name": "SP nr 3 w Lipnicy", "class_name": "3b", "date_of_sacrament": "2023-05-21",
         "priest_or_bishop": "ks. Jan Stec"},
        {"act_number": "3/2023", "last_name": "Cygan", "first_name": "Natalia", "date_of_birth": "2014-01-30",
         "school_name": "SP w Olszynach", "class_name": "3", "date_of_sacrament": "2023-05-21",
         "priest_or_bishop": "ks. Jan Stec"},
    ], "first communion list, surname first, school and class in one column")

    # 5. A confirmation book, narrow print without vertical rules.
    dpi = 200
    page = table_page(
        "Księga Bierzmowanych — Parafia Najświętszego Serca Pana Jezusa",
        ["Nr", "Bierzmowany(a)", "Imię z bierzm.", "Data bierzm.", "Świadek", "Parafia świadka", "Szafarz"],
        [16, 46, 34, 30, 44, 50, 46],
        [["201/2022", "Kacper Wójcik", "Florian", "14.05.2022", "Dawid Wójcik", "Lipnica", "bp Jan Piotrowski"],
         ["202/2022", "Oliwia Kmiecik", "Faustyna", "14.05.2022", "Ewelina Kmiecik", "Tarnowiec",
          "bp Jan Piotrowski"]],
        dpi=dpi, fonts=("narrow", "sans-bold"), rules=False)
    save("confirmation_book.png", scanned(page, rng, specks=300), dpi, expected, "bierzmowanie", [
        {"act_number": "201/2022", "first_name": "Kacper", "last_name": "Wójcik", "confirmation_name": "Florian",
         "date_of_sacrament": "2022-05-14", "godparents_or_witnesses": ["Dawid Wójcik"],
         "witness_origin_parish": "Lipnica", "priest_or_bishop": "bp Jan Piotrowski"},
        {"act_number": "202/2022", "first_name": "Oliwia", "last_name": "Kmiecik", "confirmation_name": "Faustyna",
         "date_of_sacrament": "2022-05-14", "godparents_or_witnesses": ["Ewelina Kmiecik"],
         "witness_origin_parish": "Tarnowiec", "priest_or_bishop": "bp Jan Piotrowski"},
    ], "confirmation book without vertical rules")

    # 6. Another parish's baptism certificate: captions over boxes, several
    # boxes side by side, the civil act's number, and the issue date at the foot.
    dpi = 200
    page = certificate_page([
        ("text", "Parafia Rzymskokatolicka pw. św. Jakuba Apostoła", "left", "body"),
        ("text", "ul. Kościelna 4, 34-120 Lipnica", "left", "small"),
        ("gap", 8),
        ("text", "ŚWIADECTWO CHRZTU", "centre", "title"),
        ("gap", 4),
        ("boxes", [("Księga", "XII", 1), ("Strona", "87", 1), ("Akt nr", "143/1990", 1)]),
        ("boxes", [("Imię (imiona) i nazwisko", "Katarzyna Anna Lis", 1)]),
        ("boxes", [("Data urodzenia", "2 kwietnia 1990 r.", 1), ("Miejsce urodzenia", "Wadowice", 1)]),
        ("boxes", [("Data chrztu", "22 kwietnia 1990 r.", 1), ("Nr aktu urodzenia USC", "512/1990", 1)]),
        ("boxes", [("Ojciec", "Andrzej Lis", 1), ("Matka (nazwisko rodowe)", "Beata z d. Sikora", 1)]),
        ("boxes", [("Chrzestni", "Marek Sikora, Ilona Lis", 1)]),
        ("boxes", [("Szafarz", "ks. Stanisław Gil", 1)]),
        ("gap", 12),
        ("text", "Lipnica, dnia 14 marca 2025 r.", "left", "body"),
        ("text", "L.S.            Proboszcz", "right", "body"),
    ], dpi=dpi)
    save("baptism_certificate_boxes.png", scanned(page, rng, tilt=0.3, specks=300), dpi, expected, "chrzest", [
        {"book_number": "XII", "page_number": "87", "act_number": "143/1990", "first_name": "Katarzyna Anna",
         "last_name": "Lis", "date_of_birth": "1990-04-02", "place_or_parish": "Wadowice",
         "date_of_sacrament": "1990-04-22", "father_name": "Andrzej Lis", "mother_name": "Beata z domu Sikora",
         "mother_maiden_name": "Sikora", "godparents_or_witnesses": ["Marek Sikora", "Ilona Lis"],
         "priest_or_bishop": "ks. Stanisław Gil"},
    ], "baptism certificate of another parish: captions over boxes, side by side, issue date at the foot")

    # 7. A marriage extract written as "Caption: value" lines.
    dpi = 200
    page = certificate_page([
        ("text", "Parafia Rzymskokatolicka św. Wojciecha w Olszynach", "centre", "body"),
        ("gap", 6),
        ("text", "ODPIS SKRÓCONY AKTU MAŁŻEŃSTWA", "centre", "title"),
        ("gap", 4),
        ("text", "Numer aktu: 9/2016", "left", "body"),
        ("text", "Data ślubu: 18 czerwca 2016 r.", "left", "body"),
        ("text", "Mąż: Grzegorz Kowal", "left", "body"),
        ("text", "Data urodzenia męża: 11.02.1988", "left", "body"),
        ("text", "Żona: Paulina Kowal z d. Mazur", "left", "body"),
        ("text", "Data urodzenia żony: 26.07.1989", "left", "body"),
        ("text", "Świadkowie: Tomasz Mazur, Aneta Kowal", "left", "body"),
        ("text", "Błogosławił: ks. Wiesław Dudek", "left", "body"),
        ("gap", 14),
        ("text", "Olszyny, 3 stycznia 2025 r.", "left", "body"),
    ], dpi=dpi, fonts=("serif", "serif-bold"), size=12)
    save("marriage_extract_lines.png", scanned(page, rng, specks=200), dpi, expected, "slub", [
        {"act_number": "9/2016", "date_of_sacrament": "2016-06-18", "first_name": "Grzegorz", "last_name": "Kowal",
         "husband_birth_date": "1988-02-11", "mother_name": "Paulina Kowal z domu Mazur",
         "mother_maiden_name": "Mazur", "wife_birth_date": "1989-07-26",
         "godparents_or_witnesses": ["Tomasz Mazur", "Aneta Kowal"], "priest_or_bishop": "ks. Wiesław Dudek"},
    ], "marriage extract in caption-colon-value lines, issue date at the foot")

    # 8. A funeral certificate, boxes side by side, at 150 dpi with specks.
    dpi = 150
    page = certificate_page([
        ("text", "PARAFIA ŚW. ANDRZEJA BOBOLI W ZAGÓRZU", "centre", "body"),
        ("gap", 6),
        ("text", "ZAŚWIADCZENIE O POGRZEBIE", "centre", "title"),
        ("gap", 4),
        ("boxes", [("Nr aktu zgonu", "27/2024", 1), ("Księga", "V", 1), ("Karta", "12", 1)]),
        ("boxes", [("Zmarły(a) — imię i nazwisko", "Henryk Sobczak", 1)]),
        ("boxes", [("Data zgonu", "11 października 2024 r.", 1), ("Data pogrzebu", "15 października 2024 r.", 1)]),
        ("boxes", [("Data urodzenia", "4 maja 1941 r.", 1), ("Przyczyna zgonu", "niewydolność serca", 1)]),
        ("boxes", [("Miejsce pochówku", "Cmentarz komunalny w Zagórzu", 1)]),
        ("boxes", [("Pogrzeb prowadził", "ks. Tadeusz Oleś", 1)]),
        ("gap", 12),
        ("text", "Zagórze, dnia 20.10.2024", "left", "body"),
    ], dpi=dpi, fonts=("dejavu", "dejavu-bold"))
    save("funeral_certificate_boxes.png", scanned(page, rng, tilt=-0.5, specks=500), dpi, expected, "zgon", [
        {"act_number": "27/2024", "book_number": "V", "page_number": "12", "first_name": "Henryk",
         "last_name": "Sobczak", "date_of_death": "2024-10-11", "date_of_sacrament": "2024-10-15",
         "date_of_birth": "1941-05-04", "cause_of_death": "niewydolność serca",
         "place_or_parish": "Cmentarz komunalny w Zagórzu", "priest_or_bishop": "ks. Tadeusz Oleś"},
    ], "funeral certificate at 150 dpi, boxes side by side, issue date at the foot")

    # 9. A confirmation certificate with Latin captions beside the Polish ones.
    dpi = 200
    page = certificate_page([
        ("text", "Parafia Matki Bożej Częstochowskiej w Brzezinach", "left", "body"),
        ("gap", 6),
        ("text", "ŚWIADECTWO BIERZMOWANIA / TESTIMONIUM CONFIRMATIONIS", "centre", "body"),
        ("gap", 4),
        ("boxes", [("Nr / Numerus", "58/2021", 1)]),
        ("boxes", [("Imię i nazwisko / Nomen et cognomen", "Szymon Pawlak", 1)]),
        ("boxes", [("Data urodzenia / Dies nativitatis", "12.03.2006", 1),
                   ("Data bierzmowania / Dies confirmationis", "29.05.2021", 1)]),
        ("boxes", [("Imię z bierzmowania / Nomen confirmationis", "Maksymilian", 1)]),
        ("boxes", [("Świadek / Testis", "Adrian Pawlak", 1), ("Parafia świadka / Paroecia testis", "Brzeziny", 1)]),
        ("boxes", [("Szafarz / Minister", "bp Leszek Leszkiewicz", 1)]),
        ("gap", 12),
        ("text", "Brzeziny, dnia 2 lutego 2025 r.", "left", "body"),
    ], dpi=dpi, fonts=("narrow", "sans-bold"), size=12)
    save("confirmation_certificate_latin.png", scanned(page, rng, specks=250, blur=0.4), dpi, expected,
         "bierzmowanie", [
             {"act_number": "58/2021", "first_name": "Szymon", "last_name": "Pawlak", "date_of_birth": "2006-03-12",
              "date_of_sacrament": "2021-05-29", "confirmation_name": "Maksymilian",
              "godparents_or_witnesses": ["Adrian Pawlak"], "witness_origin_parish": "Brzeziny",
              "priest_or_bishop": "bp Leszek Leszkiewicz"},
         ], "confirmation certificate, Polish and Latin captions, softened")

    # 10. A typed page of two acts one after another, as a scanner's PDF at
    # 150 dpi: "Caption: value" lines, abbreviated captions, both parents in
    # one line, godparents split by a semicolon.
    dpi = 150
    page = certificate_page([
        ("text", "Parafia św. Floriana w Kętach — odpisy aktów chrztu, rok 1975", "left", "body"),
        ("gap", 6),
        ("text", "Akt nr 45/1975", "left", "body"),
        ("text", "Imię i nazw.: Jan Kowal", "left", "body"),
        ("text", "Data ur.: 3 lutego 1975 r.", "left", "body"),
        ("text", "Data chrztu: 16 II 1975", "left", "body"),
        ("text", "Rodzice: Adam Kowal i Zofia z d. Nowak", "left", "body"),
        ("text", "Chrzestni: Piotr Nowak; Ewa Kowal", "left", "body"),
        ("text", "Szafarz: ks. Józef Bąk", "left", "body"),
        ("gap", 8),
        ("text", "Akt nr 46/1975", "left", "body"),
        ("text", "Imię i nazw.: Magdalena Sroka", "left", "body"),
        ("text", "Data ur.: 28 stycznia 1975 r.", "left", "body"),
        ("text", "Data chrztu: 23 II 1975", "left", "body"),
        ("text", "Rodzice: Wacław Sroka i Teresa z d. Gil", "left", "body"),
        ("text", "Chrzestni: Marian Gil; Alicja Sroka", "left", "body"),
        ("text", "Szafarz: ks. Józef Bąk", "left", "body"),
    ], dpi=dpi, fonts=("dejavu", "dejavu-bold"), size=12)
    page = scanned(page, rng, tilt=0.5, specks=300)
    name = "baptism_typed_acts.pdf"
    page.save(os.path.join(HERE, name), "PDF", resolution=dpi)
    expected.append({"file": name, "register": "chrzest", "about": "two typed acts on one page, a scanner's PDF", "records": [
        {"act_number": "45/1975", "first_name": "Jan", "last_name": "Kowal", "date_of_birth": "1975-02-03",
         "date_of_sacrament": "1975-02-16", "father_name": "Adam Kowal", "mother_name": "Zofia z domu Nowak",
         "mother_maiden_name": "Nowak", "godparents_or_witnesses": ["Piotr Nowak", "Ewa Kowal"],
         "priest_or_bishop": "ks. Józef Bąk"},
        {"act_number": "46/1975", "first_name": "Magdalena", "last_name": "Sroka", "date_of_birth": "1975-01-28",
         "date_of_sacrament": "1975-02-23", "father_name": "Wacław Sroka", "mother_name": "Teresa z domu Gil",
         "mother_maiden_name": "Gil", "godparents_or_witnesses": ["Marian Gil", "Alicja Sroka"],
         "priest_or_bishop": "ks. Józef Bąk"},
    ]})

    # 11. A parish office's own baptism list: surname first, the mother's
    # maiden name in a column of its own, the place of residence, and notes.
    dpi = 200
    page = table_page(
        "Wykaz ochrzczonych — Parafia Narodzenia NMP w Olszynach, 2008",
        ["Nr aktu", "Nazwisko i imię\n(imiona)", "Data ur.", "Data chrztu", "Imię ojca", "Imię matki",
         "Nazwisko rodowe\nmatki", "Miejsce\nzamieszkania", "Uwagi"],
        [18, 42, 26, 26, 28, 28, 32, 34, 40],
        [["17/2008", "Wrona Antoni", "12.01.2008", "3.02.2008", "Bogdan", "Ilona", "Szewczyk", "Olszyny 14",
          "bierzm. 2024"],
         ["18/2008", "Pawlik Zuzanna Maria", "29.01.2008", "10.02.2008", "Dariusz", "Renata", "Kołodziej",
          "Zagórze 3", ""]],
        dpi=dpi, fonts=("sans", "sans-bold"), size=9)
    save("baptism_list_maiden_column.png", scanned(page, rng, tilt=-0.3, specks=500), dpi, expected, "chrzest", [
        {"act_number": "17/2008", "last_name": "Wrona", "first_name": "Antoni", "date_of_birth": "2008-01-12",
         "date_of_sacrament": "2008-02-03", "father_name": "Bogdan", "mother_name": "Ilona",
         "mother_maiden_name": "Szewczyk", "place_or_parish": "Olszyny 14"},
        {"act_number": "18/2008", "last_name": "Pawlik", "first_name": "Zuzanna Maria", "date_of_birth": "2008-01-29",
         "date_of_sacrament": "2008-02-10", "father_name": "Dariusz", "mother_name": "Renata",
         "mother_maiden_name": "Kołodziej", "place_or_parish": "Zagórze 3"},
    ], "baptism list, surname first, the maiden name in its own column, residence and notes")

    # 12. A baptism extract in French, as this system also prints them: captions
    # over boxes, dates with French month names, the place and day of issue at the foot.
    dpi = 200
    page = certificate_page([
        ("text", "Paroisse Saint-Jean-Baptiste", "left", "body"),
        ("gap", 6),
        ("text", "EXTRAIT D'ACTE DE BAPTÊME", "centre", "title"),
        ("gap", 4),
        ("boxes", [("N° de l'acte", "31/2011", 1), ("Date du baptême", "17 avril 2011", 1)]),
        ("boxes", [("Nom et prénom(s)", "Lemaire Chloé", 1)]),
        ("boxes", [("Date de naissance", "2 février 2011", 1), ("Lieu de naissance", "Lyon", 1)]),
        ("boxes", [("Père", "Julien Lemaire", 1), ("Mère (nom de jeune fille)", "Claire née Dubois", 1)]),
        ("boxes", [("Parrain et marraine", "Marc Dubois, Sophie Lemaire", 1)]),
        ("boxes", [("Célébrant", "abbé Pierre Martin", 1)]),
        ("gap", 12),
        ("text", "Fait à Lyon, le 3 mars 2025", "left", "body"),
    ], dpi=dpi, fonts=("serif", "serif-bold"), size=11)
    save("baptism_extract_french.png", scanned(page, rng, tilt=0.4, specks=300), dpi, expected, "chrzest", [
        {"act_number": "31/2011", "date_of_sacrament": "2011-04-17", "last_name": "Lemaire", "first_name": "Chloé",
         "date_of_birth": "2011-02-02", "place_or_parish": "Lyon", "father_name": "Julien Lemaire",
         "mother_name": "Claire née Dubois", "mother_maiden_name": "Dubois",
         "godparents_or_witnesses": ["Marc Dubois", "Sophie Lemaire"], "priest_or_bishop": "abbé Pierre Martin"},
    ], "baptism extract in French: captions over boxes, French months, issue place and day at the foot")

    with open(os.path.join(HERE, "expected.json"), "w", encoding="utf-8") as out:
        json.dump(expected, out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
