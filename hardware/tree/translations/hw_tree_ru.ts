<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Hardware_Main_Form</name>
    <message>
        <source>Hardwarekonfiguration</source>
        <translation>Конфигурация оборудования</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Bussysteme/Vernetzung</source>
        <translation>Шины/сети</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Remote Update</source>
        <translation>Удалённое обновление</translation>
    </message>
    <message>
        <source>Zeit/Datum</source>
        <translation>Время/дата</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>IO Bus DCON</source>
        <translation>Шина ввода-вывода DCON</translation>
    </message>
    <message>
        <source>IO %1</source>
        <translation>Ввод-вывод %1</translation>
    </message>
    <message>
        <source>IO Bus CANopen</source>
        <translation>Шина ввода-вывода CANopen</translation>
    </message>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>IP Kamera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Leitrechner</source>
        <translation>Главный компьютер</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Alexa</source>
        <translation>Alexa</translation>
    </message>
    <message>
        <source>Sonos</source>
        <translation>Sonos</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Управление сценариями</translation>
    </message>
    <message>
        <source>Uhren</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Email/Alarm</source>
        <translation>Эл. почта/тревога</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Неверный пароль</translation>
    </message>
</context>
</TS>
