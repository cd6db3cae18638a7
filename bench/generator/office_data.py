"""Office-scale moratorium data: many presentations built like the demo ones, from a seed.

The presentations use the demo's reference codes and plan arithmetic, so their totals, plans and
schedules hang together the same way; only the names, amounts and periods are drawn at random.
"""
import datetime
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "demo",
                                "source"))

from moratorium_rows import (Presentation, code_rows, debt_rows, instalment_rows,  # noqa: E402
                             item_rows, locality_rows, presentation_row)
from plan import DebtLine, cuit  # noqa: E402
from reference import ITEMS, LOCALITIES, NEIGHBOURHOODS, STREETS  # noqa: E402

SURNAMES = [
    "GARCÍA", "GARCIA", "GONZÁLEZ", "RODRÍGUEZ", "FERNÁNDEZ", "LÓPEZ", "MARTÍNEZ", "SÁNCHEZ",
    "PÉREZ", "GÓMEZ", "DÍAZ", "ÁLVAREZ", "ROMERO", "SOSA", "TORRES", "RUIZ", "RAMÍREZ", "FLORES",
    "BENÍTEZ", "ACOSTA", "MEDINA", "HERRERA", "SUÁREZ", "AGUIRRE", "GIMÉNEZ", "GUTIÉRREZ",
    "PEREYRA", "ROJAS", "MOLINA", "CASTRO", "ORTIZ", "SILVA", "NÚÑEZ", "LUNA", "JUÁREZ",
    "CABRERA", "RÍOS", "FERREYRA", "GODOY", "MORALES", "DOMÍNGUEZ", "PEÑALOZA", "MÜLLER",
    "O'HIGGINS", "D'ALESSANDRO", "IBÁÑEZ", "QUISPE", "MAMANI", "CARDOZO", "VILTE", "ZERPA",
    "GARCÍA DEL RÍO", "ARGAÑARAZ", "CHAÑI", "BURGOS", "PATIÑO", "GARCETE", "VARGAS", "OTERO",
]
FIRST_NAMES = [
    "JUAN CARLOS", "MARÍA ELENA", "JOSÉ LUIS", "ANA MARÍA", "CARLOS ALBERTO", "ROSA", "JORGE",
    "MARTA", "LUIS ALBERTO", "SILVIA", "MIGUEL ÁNGEL", "NORMA BEATRIZ", "RAÚL", "GRACIELA",
    "HÉCTOR", "MÓNICA", "RAMÓN", "SUSANA", "JULIO CÉSAR", "CRISTINA", "OSCAR", "PATRICIA",
    "RUBÉN DARÍO", "LILIANA", "SERGIO", "ALICIA", "DANIEL", "NÉLIDA", "VÍCTOR HUGO", "INÉS",
]
COMPANY_FORMS = ["S.A.", "S.R.L.", "HNOS. S.R.L.", "Y CÍA. S.C.", "S.H."]
COMPANY_WORDS = ["DISTRIBUIDORA", "CONSTRUCTORA", "AGROPECUARIA", "TRANSPORTES",
                 "COMERCIAL", "FARMACIA", "SUPERMERCADO", "INMOBILIARIA", "PANADERÍA"]
# Gross income and its additional come in pairs; the rest are single lines.
TYPE1_TAXES = ["IIB"] * 12 + ["FSP", "ASP", "IRU", "DAI", "TRS", "CME"]
TYPE2_TAXES = ["IIB"] * 6 + ["SEL", "ASP"]
ACTIVITIES = ["DJO", "DJR", "VER", "DOF", "INT"]
INSTALMENT_CHOICES = [3, 6, 6, 12, 12, 12, 18, 24]
# One financed plan in a thousand runs for five years of monthly instalments, the longest the
# office grants: the coupon booklet is measured on those.
LONG_PLAN_INSTALMENTS = 60
LONG_PLAN_EVERY = 1000
MISSING_LOCALITY = 99
FIRST_PRESENTATION_DAY = datetime.date(2001, 5, 2)
PRESENTATION_DAYS = 540
NAME_WIDTH = 40  # CAPYNOM C(40): the capture screen cuts longer names


def line_counts(rng, presentations, lines):
    """Lines of each presentation: mostly up to a few dozen, one in a hundred with hundreds,
    adding up to exactly `lines`."""
    mean = lines / presentations
    counts = [rng.randint(100, 300) if rng.random() < 0.01 else rng.randint(1, int(2 * mean))
              for _ in range(presentations)]
    scale = lines / sum(counts)
    counts = [max(1, round(c * scale)) for c in counts]
    difference = lines - sum(counts)
    step = 1 if difference > 0 else -1
    index = 0
    while difference:
        if counts[index] + step >= 1:
            counts[index] += step
            difference -= step
        index = (index + 1) % presentations
    return counts


def taxpayer_name(rng, company):
    if company:
        name = "%s %s %s" % (rng.choice(COMPANY_WORDS), rng.choice(SURNAMES),
                             rng.choice(COMPANY_FORMS))
    else:
        surname = rng.choice(SURNAMES)
        if rng.random() < 0.3:
            surname += " " + rng.choice(SURNAMES)
        name = "%s, %s" % (surname, rng.choice(FIRST_NAMES))
    return name[:NAME_WIDTH].rstrip()


def valid_cuit(rng, company):
    while True:
        pair = (30 if company else rng.choice((20, 27)), rng.randint(5000000, 39999999))
        if cuit(*pair) is not None:
            return pair


def debt_lines(rng, count, taxpayer_type, presented):
    """`count` lines going back month by month from the presentation date."""
    taxes = TYPE1_TAXES if taxpayer_type == 1 else TYPE2_TAXES
    item = rng.choice(ITEMS)[0]
    month = presented.year * 12 + presented.month - 3
    lines = []
    while len(lines) < count:
        period = (month // 12) * 100 + month % 12 + 1
        month -= 1
        if rng.random() < 0.05:
            lines.append(DebtLine(rng.choice(("ACT", "REC")), period,
                                  tax_amount=rng.randint(1000, 500000)))
            continue
        tax = rng.choice(taxes)
        extra = {}
        if rng.random() < 0.15:
            extra = {"activity": rng.choice(ACTIVITIES), "proceeding": rng.randint(1, 99999)}
        taxable = rng.randint(100000, 50000000)
        rate = rng.choice((100, 150, 250, 300, 350, 400))
        line = DebtLine(tax, period, taxable=taxable, rate=rate, item=item,
                        fortnight=rng.randint(1, 2) if taxpayer_type == 2 else 0,
                        withheld=rng.choice((0, 0, taxable * rate // 50000)), **extra)
        lines.append(line)
        if tax == "IIB" and taxpayer_type == 1 and len(lines) < count:
            lines.append(DebtLine("ADI", period, taxable=line.tax_amount, rate=1000, item=item,
                                  **extra))
    return lines


def plan_length(number, drawn):
    """The drawn number of instalments, or a long plan's; the draw is made either way, so the
    rest of the data stays as it was."""
    return LONG_PLAN_INSTALMENTS if number % LONG_PLAN_EVERY == 0 else drawn


def presentation(rng, number, line_count):
    company = rng.random() < 0.25
    name = taxpayer_name(rng, company)
    taxpayer_type = 2 if rng.random() < 0.15 else 1
    presented = FIRST_PRESENTATION_DAY + datetime.timedelta(rng.randrange(PRESENTATION_DAYS))
    financed = rng.random() < 0.6
    locality = MISSING_LOCALITY if rng.random() < 0.001 else rng.choice(LOCALITIES)[0]
    return Presentation(
        number, presented, name, valid_cuit(rng, company), rng.randint(1000, 999999),
        taxpayer_type, locality=locality, street=rng.choice(STREETS)[1],
        door=rng.randint(1, 4999), concept="DEUDA DE LA PRESENTACIÓN %d" % number,
        lines=debt_lines(rng, line_count, taxpayer_type, presented),
        instalments=plan_length(number, rng.choice(INSTALMENT_CHOICES)) if financed else 0,
        periodicity=rng.choice((1, 1, 1, 1, 2, 3)),
        file="0500-%05d/%d" % (number % 100000, presented.year),
        neighbourhood=rng.choice(NEIGHBOURHOODS), office=rng.randint(1, 12))


def office_tables(presentations, lines, seed):
    """Yields (table name, row) for every row of the six tables, presentation by presentation."""
    rng = random.Random(seed)
    for number, count in enumerate(line_counts(rng, presentations, lines), start=1):
        p = presentation(rng, number, count)
        yield "t591Pres", presentation_row(p)
        for row in instalment_rows(p):
            yield "t591Cuo", row
        for row in item_rows(p):
            yield "t591Ruvi", row
        for row in debt_rows(p):
            yield "t591Det", row
    for row in locality_rows():
        yield "t591Loca", row
    for row in code_rows():
        yield "t591Trib", row
