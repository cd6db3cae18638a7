#include "ProgramValues.h"

namespace ley5127::report {

namespace {

QString keyOf(const QString& name) {
    return name.toCaseFolded();
}

}  // namespace

void ProgramValues::setText(const QString& name, const QString& text) {
    entries_[keyOf(name)].text = text;
}

void ProgramValues::setFormat(const QString& name, const QString& format) {
    entries_[keyOf(name)].format = format;
}

void ProgramValues::setPicture(const QString& name, const QImage& picture) {
    entries_[keyOf(name)].picture = picture;
}

const ProgramValues::Entry* ProgramValues::find(const QString& name) const {
    const auto it = entries_.constFind(keyOf(name));
    return it == entries_.cend() ? nullptr : &*it;
}

const QString* ProgramValues::text(const QString& name) const {
    const Entry* entry = find(name);
    return entry && entry->text ? &*entry->text : nullptr;
}

const QString* ProgramValues::format(const QString& name) const {
    const Entry* entry = find(name);
    return entry && entry->format ? &*entry->format : nullptr;
}

const QImage* ProgramValues::picture(const QString& name) const {
    const Entry* entry = find(name);
    return entry && entry->picture ? &*entry->picture : nullptr;
}

}  // namespace ley5127::report
