#pragma once

#include "sample/dice.h"

// Invented people and organisations. Their numbers have the right shape, and their mail can reach nobody.

namespace tarvel::sample {

enum class Case { Genitive, Dative, Accusative, Instrumental, Prepositional };

struct Person {
    /// "Орлова Анна Петровна".
    QString fullName() const;
    QString fullName(Case form) const;
    /// "Орлова А.П.".
    QString shortName() const;
    QString email() const;

    QString surname;
    QString name;
    QString patronymic;
    bool female = false;
};

struct Address {
    /// "150003, г. Ярославль, ул. Лесная, д. 5".
    QString text() const;

    QString postcode;
    QString region;
    QString city;
    QString street;
    QString house;
};

struct BankAccount {
    QString bank;
    QString bik;
    QString correspondent;
    QString number;
};

struct Organisation {
    /// "ООО «Вектор-Снаб»".
    QString shortName() const;
    /// "Общество с ограниченной ответственностью «Вектор-Снаб»".
    QString fullName() const;
    /// "office@vektor-snab.example".
    QString email() const;
    /// Another box at the organisation's own domain: one of its branches or departments.
    QString email(const QString& box) const;

    QString form; // ООО or АО
    QString name;
    QString inn;
    QString kpp;
    QString ogrn;
    QString okpo;
    QString phone;
    Address address;
    BankAccount account;
    Person head;
};

struct Passport {
    QString series;
    QString number;
    QString issuedBy;
    QString officeCode;
};

Person anyPerson(Dice& dice);
Address anyAddress(Dice& dice);
BankAccount anyBankAccount(Dice& dice);
Organisation anyOrganisation(Dice& dice);
/// What `shortName` gives, for records that need no more.
QString anyOrganisationName(Dice& dice);
Passport anyPassport(Dice& dice);
QString anyPhone(Dice& dice);
QString anyPersonalInn(Dice& dice);
/// "поставки № 214/07", to follow any case of "договор".
QString anyContract(Dice& dice);

} // namespace tarvel::sample
