"""Reference tables of the moratorium system: tax and activity codes, localities, items.

Shared by the demo folder and the office-scale generator so both speak the same codes.
"""

PROVINCE = "ORVANTO"

# (code, name, type, discount line). Type "1" is a tax, "2" an activity (proceeding).
# ACT and REC carry update and compensatory interest; they never join a discount line 1..9.
TAX_CODES = [
    ("IIB", "IMPUESTO S/LOS INGRESOS BRUTOS", "1", 1),
    ("ADI", "ADICIONAL 10% LEY 2846", "1", 2),
    ("FSP", "FONDOS P/SALUD PÚBLICA", "1", 3),
    ("ASP", "APORTE SOLIDARIO PRIVADO", "1", 4),
    ("SEL", "IMPUESTO DE SELLOS", "1", 5),
    ("IRU", "IMPUESTO INMOBILIARIO RURAL", "1", 6),
    ("DAI", "DERECHO ANUAL DE INSPECCIÓN", "1", 7),
    ("TRS", "TASA RETRIBUTIVA DE SERVICIOS", "1", 8),
    ("CME", "CONTRIBUCIÓN DE MEJORAS", "1", 9),
    ("ACT", "ACTUALIZACIÓN", "1", 10),
    ("REC", "INTERESES RESARCITORIOS", "1", 11),
]

ACTIVITY_CODES = [
    ("DJO", "DECLARACIÓN JURADA ORIGINAL", "2", 0),
    ("DJR", "DECLARACIÓN JURADA RECTIFICATIVA", "2", 0),
    ("VER", "VERIFICACIÓN", "2", 0),
    ("DOF", "DETERMINACIÓN DE OFICIO", "2", 0),
    ("INT", "INTIMACIÓN DE PAGO", "2", 0),
]

# (code, name, postal code) in the province; the capital first.
LOCALITIES = [
    (1, "CALVIRA", 4600),
    (2, "SAN ISIDRO DEL VALLE", 4612),
    (3, "VILLA LAS ROSAS", 4618),
    (4, "EL CEIBAL", 4622),
    (5, "RÍO SECO", 4624),
    (6, "SAN JOSÉ DE LA PEÑA", 4631),
    (7, "LOS ÁLAMOS", 4640),
    (8, "PUERTO ALEGRE", 4644),
    (9, "SANTA CATALINA", 4650),
    (10, "LA QUEBRADA", 4655),
    (11, "MONTE GRANDE", 4660),
    (12, "CAÑADA HONDA", 4671),
]

# (code, description) of activity items (rubros).
ITEMS = [
    (11120, "CULTIVO DE CAÑA DE AZÚCAR"),
    (11130, "CULTIVO DE TABACO"),
    (45200, "CONSTRUCCIÓN DE EDIFICIOS Y OBRAS"),
    (52110, "VENTA AL POR MENOR EN SUPERMERCADOS"),
    (52190, "VENTA AL POR MENOR DE ALMACÉN"),
    (52320, "VENTA AL POR MENOR DE CALZADO"),
    (55210, "RESTAURANTES Y CANTINAS"),
    (60220, "TRANSPORTE DE CARGA POR CAMIÓN"),
    (63040, "AGENCIAS DE VIAJES Y TURISMO"),
    (74140, "SERVICIOS DE ASESORAMIENTO CONTABLE"),
    (85120, "SERVICIOS MÉDICOS Y ODONTOLÓGICOS"),
]

STREETS = [
    (101, "AV. SAN MARTÍN"),
    (102, "BELGRANO"),
    (103, "RIVADAVIA"),
    (104, "25 DE MAYO"),
    (105, "GÜEMES"),
    (106, "LAS HERAS"),
    (107, "AV. LIBERTADOR"),
    (108, "ITUZAINGÓ"),
    (109, "SARMIENTO"),
    (110, "ALVEAR"),
    (111, "PJE. LOS CEIBOS"),
    (112, "CORRIENTES"),
]

NEIGHBOURHOODS = ["CENTRO", "BARRIO NORTE", "LOS PERALES", "VILLA SAN MARTÍN", "SANTA RITA",
                  "LA VIÑA", "EL MOLINO", "LAS LOMAS"]
