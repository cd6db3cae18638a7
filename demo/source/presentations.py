"""The presentations of the demo moratorium folder (demo/README.md says what each one shows).

Amounts are written in pesos and kept in cents; rates in percent. Update and interest of every
line, the total debt and the payment plan are worked out by plan.py, so they always agree.
"""
import datetime
import random

from moratorium_rows import Presentation, presentation_row
from plan import DebtLine

MONTHS_1997_TO_2001_03 = [y * 100 + m for y in range(1997, 2002) for m in range(1, 13)
                          if y * 100 + m <= 200103]


def c(pesos):
    return round(pesos * 100)


def pct(percent):
    return round(percent * 100)


def additional(base):
    """The 10 % additional of Ley 2846 on a gross-income line, under the same proceeding."""
    return DebtLine("ADI", base.period, taxable=base.tax_amount, rate=pct(10), item=base.item,
                    activity=base.activity, proceeding=base.proceeding)


def charge(code, period, amount, due):
    """An ACT (update) or REC (interest) line: the amount sits in the tax column."""
    return DebtLine(code, period, tax_amount=c(amount), due=due)


def annual(tax, year, taxable, rate, item, **extra):
    return DebtLine(tax, year * 100 + 1, taxable=c(taxable), rate=pct(rate), item=item,
                    due=datetime.date(year, 3, 31), **extra)


def gross_income(period, taxable, rate, item, **extra):
    return DebtLine("IIB", period, taxable=c(taxable), rate=pct(rate), item=item, **extra)


def fortnightly(tax, period, fortnight, taxable, rate, item, **extra):
    year, month = divmod(period, 100)
    due = datetime.date(year, month, 20) if fortnight == 1 else (
        datetime.date(year + month // 12, month % 12 + 1, 5))
    return DebtLine(tax, period, fortnight=fortnight, taxable=c(taxable), rate=pct(rate),
                    item=item, due=due, **extra)


def garcia_juan_carlos():
    sales = [48250.00, 45310.50, 51020.75, 49875.00, 47600.25, 53400.00]
    withheld = [120.00, 0, 95.40, 0, 0, 210.15]
    lines = []
    for month, (amount, held) in enumerate(zip(sales, withheld), start=1):
        extra = {"activity": "DJR", "proceeding": 10234} if month == 3 else {}
        base = gross_income(200000 + month, amount, 3.5, 55210, withheld=c(held), **extra)
        lines += [base, additional(base)]
    lines += [charge("ACT", 199911, 152.40, datetime.date(1999, 12, 15)),
              charge("REC", 199911, 318.75, datetime.date(1999, 12, 15))]
    return Presentation(
        1001, datetime.date(2001, 6, 4), "GARCÍA, JUAN CARLOS", (20, 17345678), 45123, 1,
        locality=1, street="AV. SAN MARTÍN", door=1245, neighbourhood="CENTRO",
        concept="INGRESOS BRUTOS Y ADICIONAL 10% - PERÍODOS 01/2000 A 06/2000", lines=lines,
        instalments=12, periodicity=1, file="0500-01234/2001", office=1)


def penaloza_hermanos():
    """A supermarket chain with four years of gross income: the sheet runs to several pages."""
    noise = random.Random(1002)
    lines = []
    for n, period in enumerate(MONTHS_1997_TO_2001_03):
        december = 1.35 if period % 100 == 12 else 1.0
        sales = round(185000 * (1.008 ** n) * december * noise.uniform(0.9, 1.1), 2)
        extra = {"activity": "VER", "proceeding": 20117} if period // 100 == 1998 else {}
        tax = round(sales * 0.025, 2)
        # In 1999/08 the customers withheld more than the tax: the line's balance is negative.
        share = 1.12 if period == 199908 else noise.choice([0, 0.1, 0.2])
        held = round(tax * share, 2)
        base = gross_income(period, sales, 2.5, 52110, withheld=c(held),
                            perceived=c(round(tax * 0.03, 2)), **extra)
        lines += [base, additional(base)]
        if 199901 <= period <= 200012:
            payroll = round(42000 * (1.004 ** n) * noise.uniform(0.97, 1.03), 2)
            lines.append(DebtLine("FSP", period, taxable=c(payroll), rate=pct(1), item=52110))
    lines += [annual("DAI", year, 3200.00, 100, 52110) for year in (1998, 1999, 2000)]
    lines += [charge("ACT", 199612, 1845.60, datetime.date(1997, 1, 15)),
              charge("REC", 199612, 4210.35, datetime.date(1997, 1, 15))]
    lines.sort(key=lambda line: line.period)
    return Presentation(
        1002, datetime.date(2001, 7, 16), "PEÑALOZA HNOS. S.R.L.", (30, 65432109), 78210, 1,
        locality=6, street="BELGRANO", door=388, floor="1", flat="3", neighbourhood="LA VIÑA",
        concept="INGRESOS BRUTOS, ADICIONAL, SALUD PÚBLICA E INSPECCIÓN 97-01",
        lines=lines, instalments=24, periodicity=1, file="0500-02877/2001", office=3)


def muller_ana_maria():
    lines = [annual("IRU", year, 125400.00, 1.2, 11130) for year in (1998, 1999, 2000)]
    lines += [DebtLine("CME", 200006, taxable=c(4200.00), rate=pct(100), item=11130),
              DebtLine("CME", 200012, taxable=c(4200.00), rate=pct(100), item=11130),
              DebtLine("TRS", 200010, taxable=c(350.00), rate=pct(100), item=11130)]
    return Presentation(
        1003, datetime.date(2001, 6, 11), "MÜLLER, ANA MARÍA", (27, 12876543), 31877, 1,
        locality=7, street="GÜEMES", door=72, concept="INMOBILIARIO RURAL Y MEJORAS 1998-2000",
        lines=lines, file="0500-01301/2001", office=2)


def ohiggins_construcciones():
    lines = []
    for month in range(7, 13):
        for fortnight in (1, 2):
            paid = 1500.00 if month == 9 else 0
            lines.append(fortnightly("IIB", 200000 + month, fortnight,
                                     96000.00 + 2150.00 * month * fortnight, 2.5, 45200,
                                     paid_on_account=c(paid)))
    for period in (200008, 200011):
        lines.append(DebtLine("SEL", period, taxable=c(1250000.00), rate=pct(1), item=45200,
                              activity="DOF", proceeding=30045))
    lines.append(charge("REC", 200006, 2875.90, datetime.date(2000, 7, 5)))
    return Presentation(
        1004, datetime.date(2001, 8, 2), "O'HIGGINS CONSTRUCCIONES S.A.", (30, 70112233),
        90455, 2, locality=1, street="AV. LIBERTADOR", door=2950, floor="PB",
        neighbourhood="BARRIO NORTE",
        concept="RETENCIONES INGRESOS BRUTOS 2000 Y SELLOS DE CONTRATOS", lines=lines,
        instalments=6, periodicity=3, file="0500-03010/2001", office=4)


def distribuidora_el_ceibal():
    lines = [fortnightly("IIB", 200100 + month, fortnight, 54000.00 + 800.00 * month, 1.5,
                         52190) for month in (1, 2, 3) for fortnight in (1, 2)]
    lines.append(DebtLine("SEL", 200102, taxable=c(380000.00), rate=pct(1), item=52190))
    lines.append(charge("ACT", 200012, 96.20, datetime.date(2001, 1, 5)))
    return Presentation(
        1005, datetime.date(2001, 5, 21), "DISTRIBUIDORA EL CEIBAL S.A.", (30, 58123456),
        66781, 2, locality=4, street="RIVADAVIA", door=15,
        concept="PERCEPCIONES INGRESOS BRUTOS 01/2001 A 03/2001 Y SELLOS", lines=lines,
        file="0500-00987/2001", office=5)


def garcia_nunez_maria_elena():
    sales = [22800.00, 24150.00, 23010.00, 25500.00, 26350.00, 38900.00]
    lines = [gross_income(200000 + month, amount, 3.0, 52320)
             for month, amount in enumerate(sales, start=7)]
    return Presentation(
        1006, datetime.date(2001, 7, 3), "GARCÍA NÚÑEZ, MARÍA ELENA", (27, 22456789), 50312, 1,
        locality=99, street="SARMIENTO", door=640, neighbourhood="SANTA RITA",
        concept="INGRESOS BRUTOS - PERÍODOS 07/2000 A 12/2000", lines=lines,
        instalments=6, periodicity=4, file="0500-02544/2001", office=1)


def ibanez_jose_luis():
    lines = [charge("ACT", 199905, 85.30, datetime.date(1999, 6, 15)),
             charge("REC", 199905, 212.45, datetime.date(1999, 6, 15)),
             charge("ACT", 199906, 90.10, datetime.date(1999, 7, 15)),
             charge("REC", 199906, 230.00, datetime.date(1999, 7, 15))]
    return Presentation(
        1007, datetime.date(2001, 6, 20), "IBÁÑEZ, JOSÉ LUIS", (20, 14567890), 22054, 1,
        locality=2, street="LAS HERAS", door=911, floor="2", flat="A",
        concept="ACTUALIZACIÓN E INTERESES POR PAGO FUERA DE TÉRMINO", lines=lines,
        instalments=3, periodicity=1, file="0500-02101/2001", office=2)


def sanchez_de_la_pena():
    """One debt of each tax, so that every discount line of the application form is filled."""
    lines = [gross_income(200009, 61250.00, 3.5, 11120, withheld=c(310.00)),
             DebtLine("FSP", 200009, taxable=c(18400.00), rate=pct(1), item=11120),
             DebtLine("ASP", 200010, taxable=c(18400.00), rate=pct(2), item=11120),
             DebtLine("SEL", 200011, taxable=c(240000.00), rate=pct(1), item=11120,
                      activity="INT", proceeding=41877),
             annual("IRU", 2000, 210500.00, 1.2, 11120),
             annual("DAI", 2000, 1800.00, 100, 11120),
             DebtLine("TRS", 200012, taxable=c(620.00), rate=pct(100), item=11120),
             DebtLine("CME", 200012, taxable=c(5600.00), rate=pct(100), item=11120),
             charge("ACT", 200008, 412.80, datetime.date(2000, 9, 15)),
             charge("REC", 200008, 977.15, datetime.date(2000, 9, 15))]
    lines.insert(1, additional(lines[0]))
    return Presentation(
        1008, datetime.date(2001, 8, 27), "SÁNCHEZ DE LA PEÑA, ROSARIO", (27, 10998876), 12876,
        1, locality=5, street="ITUZAINGÓ", door=1503, neighbourhood="EL MOLINO",
        concept="DEUDA CONSOLIDADA DE TODOS LOS TRIBUTOS 2000", lines=lines,
        instalments=12, periodicity=2, file="0500-03366/2001", office=6)


def lopez_y_cia():
    lines = [fortnightly("IIB", period, fortnight, 31000.00 + 450.00 * fortnight, 2.5, 60220,
                         perceived=c(35.00))
             for period in (200010, 200011, 200012, 200101) for fortnight in (1, 2)]
    lines += [DebtLine("ASP", period, taxable=c(15800.00), rate=pct(2), item=60220)
              for period in (200011, 200012)]
    return Presentation(
        1009, datetime.date(2001, 9, 5), "LÓPEZ Y CÍA. S.C.", (30, 61224466), 70031, 2,
        locality=8, street="CORRIENTES", door=57,
        concept="RETENCIONES INGRESOS BRUTOS 10/2000 A 01/2001", lines=lines,
        instalments=18, periodicity=1)


def garcia_roberto_oscar():
    lines = [gross_income(200100 + month, amount, 3.0, 52190)
             for month, amount in ((1, 15400.00), (2, 14250.50), (3, 16100.00))]
    return Presentation(
        1010, datetime.date(2001, 5, 14), "GARCIA, ROBERTO OSCAR", (20, 20111222), 61420, 1,
        locality=9, street="ALVEAR", door=430, neighbourhood="LOS PERALES",
        concept="INGRESOS BRUTOS - PERÍODOS 01/2001 A 03/2001", lines=lines,
        file="0500-00902/2001", office=7)


def dalessandro_maria_del_carmen():
    lines = [annual("DAI", year, 2400.00, 100, 85120) for year in (1999, 2000)]
    lines.append(DebtLine("TRS", 200011, taxable=c(480.00), rate=pct(100), item=85120))
    return Presentation(
        1011, datetime.date(2001, 9, 12), "D'ALESSANDRO, MARÍA DEL CARMEN", (27, 16333444),
        40219, 1, locality=12, street="PJE. LOS CEIBOS", door=18, floor="3", flat="C",
        neighbourhood="LAS LOMAS", concept="DERECHO DE INSPECCIÓN 1999-2000 Y TASAS",
        lines=lines, instalments=4, periodicity=5, file="0500-03512/2001", office=8)


def nandu_turismo():
    noise = random.Random(1012)
    lines = []
    for year in (1998, 1999):
        for month in range(1, 13):
            sales = round(28000 * noise.uniform(0.7, 1.4), 2)
            base = gross_income(year * 100 + month, sales, 4.0, 63040)
            lines += [base, additional(base)]
    return Presentation(
        1012, datetime.date(2001, 8, 9), "ÑANDÚ TURISMO S.R.L.", (30, 69876543), 88342, 1,
        locality=3, street="25 DE MAYO", door=120, floor="4", flat="12", neighbourhood="CENTRO",
        concept="INGRESOS BRUTOS Y ADICIONAL 10% - AÑOS 1998 Y 1999", lines=lines,
        instalments=36, periodicity=1, file="0500-02990/2001", office=9)


def presentations():
    return [garcia_juan_carlos(), penaloza_hermanos(), muller_ana_maria(),
            ohiggins_construcciones(), distribuidora_el_ceibal(), garcia_nunez_maria_elena(),
            ibanez_jose_luis(), sanchez_de_la_pena(), lopez_y_cia(), garcia_roberto_oscar(),
            dalessandro_maria_del_carmen(), nandu_turismo()]


def superseded_rows():
    """Rows the moratorium system deleted (a mistyped presentation and a corrected line): they
    stay in the files marked deleted and must never be read."""
    mistyped = garcia_juan_carlos()
    mistyped.number, mistyped.taxpayer = 999, "GARCIA, JUAN C."
    corrected = mistyped.lines[0]
    corrected.withheld = 0
    return {
        "t591Pres": [presentation_row(mistyped)],
        "t591Det": [corrected.row(1001, 1)],
    }
