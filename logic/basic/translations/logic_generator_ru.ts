<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>ZT_Logic_Address_Generator</name>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Startadresse (Format: 1/1/1)</source>
        <translation>Начальный адрес (формат: 1/1/1)</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Средняя группа</translation>
    </message>
    <message>
        <source>Adresse nicht gültig! Bitte geben Sie eine Adresse im Format &quot;hg/mg/ug&quot; z.B. &quot;100/0/0&quot; an.</source>
        <translation>Недопустимый адрес! Введите адрес в формате &quot;hg/mg/ug&quot;, например &quot;100/0/0&quot;.</translation>
    </message>
    <message>
        <source>Adresse bereits vorhanden, löschen?</source>
        <translation>Адрес уже существует, удалить?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
</context>
</TS>
