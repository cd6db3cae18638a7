"""Arithmetic of a presentation: identification numbers, late charges, debt and payment plan.

Money is kept in whole cents so that every total is exact; rows get pesos with two decimals.
"""
import datetime
from dataclasses import dataclass

CUIT_WEIGHTS = (5, 4, 3, 2, 7, 6, 5, 4, 3, 2)
UPDATE_PER_MONTH = 0.005     # inflation adjustment, 0.5 % a month late
INTEREST_PER_MONTH = 0.015   # compensatory interest, 1.5 % a month on the updated balance
FINANCING_PER_MONTH = 0.01   # financing interest of the plan, 1 % a month
DOWN_PAYMENT_SHARE = 0.10
MONTHS_PER_PERIOD = {1: 1, 2: 2, 3: 3, 4: 4, 5: 6}  # NPERIODICI: monthly .. half-yearly
CHARGE_CODES = ("ACT", "REC")


def cuit(prefix, document):
    """The 11-digit tax number of a 2-digit prefix and an 8-digit document, or None when the
    pair has no valid check digit (the office then issues another prefix)."""
    digits = "%02d%08d" % (prefix, document)
    remainder = 11 - sum(int(d) * w for d, w in zip(digits, CUIT_WEIGHTS)) % 11
    check = {11: 0, 10: None}.get(remainder, remainder)
    return None if check is None else int(digits + str(check))


def account(number):
    """A 7-digit current account: six digits and a check digit (printed as ######/0)."""
    check = sum(int(d) * (i + 2) for i, d in enumerate(reversed("%06d" % number))) % 10
    return number * 10 + check


def pesos(cents):
    return cents / 100


def add_months(day, months, day_of_month):
    month_index = day.year * 12 + day.month - 1 + months
    return datetime.date(month_index // 12, month_index % 12 + 1, day_of_month)


def months_between(earlier, later):
    return max(0, (later.year - earlier.year) * 12 + later.month - earlier.month)


@dataclass
class DebtLine:
    """One declared debt line; amounts in cents, the rate in hundredths of a percent."""
    tax: str
    period: int            # YYYYMM
    taxable: int = 0
    rate: int = 0
    withheld: int = 0
    paid_on_account: int = 0
    perceived: int = 0
    fortnight: int = 0
    activity: str = ""
    proceeding: int = 0
    item: int = 0
    tax_amount: int = None  # set for ACT/REC lines, else taxable × rate
    update: int = 0
    interest: int = 0
    due: datetime.date = None

    def __post_init__(self):
        if self.tax_amount is None:
            self.tax_amount = round(self.taxable * self.rate / 10000)
        if self.due is None:
            year, month = divmod(self.period, 100)
            self.due = add_months(datetime.date(year, month, 1), 1, 15)

    @property
    def balance(self):
        return self.tax_amount - (self.withheld + self.paid_on_account + self.perceived)

    @property
    def owed(self):
        """What the line adds to the total debt: a negative balance counts as nothing."""
        return max(self.balance, 0) + self.update + self.interest

    def charge_late(self, presented):
        """Update and interest for the months between the due date and the presentation."""
        if self.tax in CHARGE_CODES:
            return
        months = months_between(self.due, presented)
        base = max(self.balance, 0)
        self.update = round(base * UPDATE_PER_MONTH * months)
        self.interest = round((base + self.update) * INTEREST_PER_MONTH * months)

    def row(self, presentation, number):
        return {
            "NPRESEN": presentation, "NLINEA": number, "CCODIMPUES": self.tax,
            "CCODACTUAC": self.activity, "NPERFISDEC": self.period,
            "NQUINCEDEC": self.fortnight, "DFECVENDEC": self.due.isoformat(),
            "NACTUACION": self.proceeding or None, "NCODRUBDEC": self.item or None,
            "NMONIMPDEC": pesos(self.taxable), "NALICUODEC": self.rate / 100,
            "NIMPUESDEC": pesos(self.tax_amount), "NRETENDEC": pesos(self.withheld),
            "NPAGCTADEC": pesos(self.paid_on_account), "NPERCEPDEC": pesos(self.perceived),
            "NACTUALPAR": pesos(self.update), "NINTRESPAR": pesos(self.interest),
        }


@dataclass
class PaymentPlan:
    """The terms of a presentation. A cash plan pays the whole debt as its down payment."""
    total: int
    down_payment: int
    instalments: int = 0
    periodicity: int = 0
    coefficient: float = 0.0
    instalment: int = 0        # one instalment without financing interest
    interest: int = 0          # financing interest of one instalment

    @property
    def financed(self):
        return self.instalments > 0


def cash_plan(total):
    return PaymentPlan(total=total, down_payment=total)


def financed_plan(total, instalments, periodicity):
    down_payment = round(total * DOWN_PAYMENT_SHARE)
    financed = total - down_payment
    rate = FINANCING_PER_MONTH * MONTHS_PER_PERIOD[periodicity]
    coefficient = round(rate / (1 - (1 + rate) ** -instalments), 6)
    instalment = round(financed / instalments)
    with_interest = round(financed * coefficient)
    return PaymentPlan(total, down_payment, instalments, periodicity, coefficient, instalment,
                       with_interest - instalment)


def schedule(plan, presented, taxpayer_type):
    """Rows of the instalment file. A type-1 taxpayer pays the down payment as instalment 1,
    due on the presentation date; a type-2 taxpayer pays it as instalment 0, which has no row."""
    if not plan.financed:
        return []
    rows = []
    first = 1
    if taxpayer_type == 1:
        rows.append((1, presented, plan.down_payment))
        first = 2
    months = MONTHS_PER_PERIOD[plan.periodicity]
    for k in range(plan.instalments):
        due = add_months(presented, (k + 1) * months, 10)
        rows.append((first + k, due, plan.instalment + plan.interest))
    return rows
