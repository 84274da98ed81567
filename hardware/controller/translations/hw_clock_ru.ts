<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Clock</name>
    <message>
        <source>Uhren</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Neue Uhr</source>
        <translation>Новые часы</translation>
    </message>
    <message>
        <source>Neue Schaltzeit</source>
        <translation>Новое время переключения</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Variable Umschaltung Gruppe (optional):</source>
        <translation>Переменная переключения группы (необязательно):</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Variable Wert senden:</source>
        <translation>Переменная для отправки значения:</translation>
    </message>
    <message>
        <source>Variable Uhr Sperre (optional):</source>
        <translation>Переменная блокировки часов (необязательно):</translation>
    </message>
    <message>
        <source>Sperre Invertieren</source>
        <translation>Инвертировать блокировку</translation>
    </message>
    <message>
        <source>Gruppierung</source>
        <translation>Группировка</translation>
    </message>
    <message>
        <source>Immer aktiv</source>
        <translation>Всегда активно</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Дома</translation>
    </message>
    <message>
        <source>Abwesend</source>
        <translation>Нет дома</translation>
    </message>
    <message>
        <source>Arbeit</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Wochenende</source>
        <translation>Выходные</translation>
    </message>
    <message>
        <source>Urlaub</source>
        <translation>Отпуск</translation>
    </message>
    <message>
        <source>Wochenuhr</source>
        <translation>Недельный</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Szene starten (optional):</source>
        <translation>Запустить сцену (необязательно):</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Jahr verwenden</source>
        <translation>Учитывать год</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Clock_Edit_Status</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Neuer Name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Kein &apos;;&apos; im Namen.</source>
        <translation>Символ &apos;;&apos; в имени недопустим.</translation>
    </message>
</context>
</TS>
