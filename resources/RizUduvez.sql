-- Schema of the local database RizUduvez.mdb (an SQLite file under its historical name).
-- The build makes the file in the program folder; the program never creates it.
CREATE TABLE Camino (
    Ley SMALLINT NOT NULL PRIMARY KEY,
    cCamino VARCHAR(70)
);
CREATE TABLE Manchas (
    nPresen INTEGER,
    barra VARCHAR(255),
    mancha BLOB
);
-- Linked-table definitions: attached as dBASE virtual tables at every open.
CREATE TABLE TablasVinculadas (
    Name VARCHAR(64) NOT NULL PRIMARY KEY,
    Connect VARCHAR(255) NOT NULL,
    SourceTableName VARCHAR(64) NOT NULL
);
