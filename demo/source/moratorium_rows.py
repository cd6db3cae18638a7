"""Rows of the six moratorium tables, as the independent writer takes them (dicts by column)."""
import datetime
from dataclasses import dataclass, field

from plan import account, cash_plan, cuit, financed_plan, pesos, schedule
from reference import ACTIVITY_CODES, ITEMS, LOCALITIES, PROVINCE, STREETS, TAX_CODES

STREET_CODES = {name: code for code, name in STREETS}
ITEM_NAMES = dict(ITEMS)


@dataclass
class Presentation:
    number: int
    presented: datetime.date
    taxpayer: str
    cuit: tuple              # (prefix, document)
    account: int             # six digits; the check digit is added
    taxpayer_type: int       # 1 ordinary, 2 agent of withholding and perception
    locality: int
    street: str
    door: int
    concept: str
    lines: list
    instalments: int = 0     # 0 for a cash payment
    periodicity: int = 1
    file: str = ""
    floor: str = ""
    flat: str = ""
    neighbourhood: str = ""
    office: int = None
    plan: object = field(init=False)

    def __post_init__(self):
        if cuit(*self.cuit) is None:
            raise ValueError("presentation %d: no valid CUIT for %r" % (self.number, self.cuit))
        for line in self.lines:
            line.charge_late(self.presented)
        total = sum(line.owed for line in self.lines)
        self.plan = (financed_plan(total, self.instalments, self.periodicity)
                     if self.instalments else cash_plan(total))


def presentation_row(p):
    plan = p.plan
    return {
        "NPRESEN": p.number, "DFECPRESEN": p.presented.isoformat(),
        "NCTACTE": account(p.account), "CEXPTE": p.file, "NCUIT": cuit(*p.cuit),
        "CAPYNOM": p.taxpayer, "NCODCALLE": STREET_CODES.get(p.street), "CNOMCALLE": p.street,
        "NNRODOM": p.door, "CPISODOM": p.floor, "CDEPTODOM": p.flat,
        "CBARRIODOM": p.neighbourhood, "NCODLOC": p.locality, "CCONCDEUDA": p.concept,
        "NCODPAGO": 2 if plan.financed else 1, "NCANTCUOTA": plan.instalments,
        "NDEUDTOTAL": pesos(plan.total), "NANTICIPO": pesos(plan.down_payment),
        "NCOEFICIEN": plan.coefficient, "NPERIODICI": plan.periodicity,
        "NIMPCTASIN": pesos(plan.instalment), "NINTERES": pesos(plan.interest),
        "NTIPOCONT": p.taxpayer_type, "NCODDPCIA": p.office,
    }


def instalment_rows(p):
    return [{"NPRESEN": p.number, "NCUOTA": number, "FVENCIM": due.isoformat(),
             "NIMPCUOTA": pesos(amount)}
            for number, due, amount in schedule(p.plan, p.presented, p.taxpayer_type)]


def debt_rows(p):
    return [line.row(p.number, n) for n, line in enumerate(p.lines, start=1)]


def item_rows(p):
    items = sorted({line.item for line in p.lines if line.item})
    return [{"NPRESEN": p.number, "NCODRUBRO": item, "CDESCRUB": ITEM_NAMES[item]}
            for item in items]


def code_rows():
    return [{"CCODTRIBU": code, "CNOMTRIBU": name, "CTIPTRIBU": kind,
             "NLINEADISC": line or None}
            for code, name, kind, line in TAX_CODES + ACTIVITY_CODES]


def locality_rows():
    return [{"NCODLOC": code, "CNOMLOC": name, "CNOMPROV": PROVINCE, "NCODPOST": postcode}
            for code, name, postcode in LOCALITIES]


def tables(presentations):
    """The six tables, in the order of the moratorium schema, for a list of presentations."""
    return {
        "t591Pres": [presentation_row(p) for p in presentations],
        "t591Cuo": [row for p in presentations for row in instalment_rows(p)],
        "t591Ruvi": [row for p in presentations for row in item_rows(p)],
        "t591Loca": locality_rows(),
        "t591Det": [row for p in presentations for row in debt_rows(p)],
        "t591Trib": code_rows(),
    }
