<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logger_Main_Form</name>
    <message>
        <source>%1M Records</source>
        <translation>%1M записей</translation>
    </message>
    <message>
        <source>%1k Records</source>
        <translation>%1k записей</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 дня</translation>
    </message>
    <message>
        <source>Aktuelle Ansicht wirklich löschen?</source>
        <translation>Действительно удалить текущий вид?</translation>
    </message>
    <message>
        <source>Aktuelle Woche</source>
        <translation>Текущая неделя</translation>
    </message>
    <message>
        <source>Aktuelles Monat</source>
        <translation>Текущий месяц</translation>
    </message>
    <message>
        <source>Ansicht hinzufügen</source>
        <translation>Добавить вид</translation>
    </message>
    <message>
        <source>Ansicht konfigurieren</source>
        <translation>Настроить вид</translation>
    </message>
    <message>
        <source>Ansicht löschen</source>
        <translation>Удалить вид</translation>
    </message>
    <message>
        <source>Ansicht rendern...</source>
        <translation>Построение вида...</translation>
    </message>
    <message>
        <source>Aus Eingabefeld</source>
        <translation>Из полей ввода</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>DB: %1 MB (R:%2k)</source>
        <translation>БД: %1 МБ (З:%2k)</translation>
    </message>
    <message>
        <source>DB: %1 kB (R:%2k)</source>
        <translation>БД: %1 кБ (З:%2k)</translation>
    </message>
    <message>
        <source>Daten angefordert, bitte warten..</source>
        <translation>Данные запрошены, подождите..</translation>
    </message>
    <message>
        <source>Daten laden</source>
        <translation>Загрузить данные</translation>
    </message>
    <message>
        <source>Datenbank löschen</source>
        <translation>Удалить базу данных</translation>
    </message>
    <message>
        <source>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Действительно удалить базу данных? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Empfangen: %1 KB (%2)</source>
        <translation>Получено: %1 КБ (%2)</translation>
    </message>
    <message>
        <source>Empfangen: %1 MB (%2)</source>
        <translation>Получено: %1 МБ (%2)</translation>
    </message>
    <message>
        <source>Es läuft bereits eine Anfrage</source>
        <translation>Запрос уже выполняется</translation>
    </message>
    <message>
        <source>Gestern</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Keine Antwort der Steuerung</source>
        <translation>Нет ответа от контроллера</translation>
    </message>
    <message>
        <source>Keine Daten</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Letzte 4 Wochen</source>
        <translation>Последние 4 недели</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Текущие значения</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Neuer Reiter</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>Plot konfigurieren</source>
        <translation>Настроить график</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL-команда</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Vorherige Woche</source>
        <translation>Предыдущая неделя</translation>
    </message>
    <message>
        <source>Vorheriges Monat</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert: %1
%2</source>
        <translation>Значение: %1
%2</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zu viele Daten</source>
        <translation>Слишком много данных</translation>
    </message>
</context>
</TS>
