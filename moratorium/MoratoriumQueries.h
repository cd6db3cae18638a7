#pragma once

#include <QString>

// The queries on the linked moratorium tables, in SQLite's dialect. Every value that varies is
// a bound parameter; the comments say which.
namespace ley5127::moratorium::queries {

// Every presentation's number and name, in the order of the file: the search list, which the
// dialog orders and filters itself exactly as the two queries below do.
QString presentationNames();
// Every presentation by name, in the order a Spanish-speaking clerk expects.
QString searchAll();
// Presentations whose name matches ?1, a LIKE pattern with the clerk's wildcards.
QString searchByName();

// The presentation check of the application window: one row for presentation ?1 with its
// locality (inner join), nSalFin and nImpCtaCon.
QString presentationCheck();

// The debt lines of the determination sheet for presentation ?1, in NLINEA order.
QString determinationDetail();

// The coupon row of presentation ?1: instalment ?2 of t591Cuo, or the down payment (no ?2).
QString couponInstalment();
QString couponDownPayment();

// The instalments of presentation ?1 in t591Cuo numbered ?2 and up, in order (column nCuota).
QString planInstalmentsFrom();
// The first presentation of the file, in the file's order.
QString firstPresentation();

}  // namespace ley5127::moratorium::queries
