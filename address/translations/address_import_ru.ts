<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Address</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>ESF Dateien (*.esf)</source>
        <translation>Файлы ESF (*.esf)</translation>
    </message>
    <message>
        <source>Adressen (*.zta)</source>
        <translation>Адреса (*.zta)</translation>
    </message>
</context>
<context>
    <name>ZT_Address_Import</name>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Ошибка при открытии файла</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei</source>
        <translation>Ошибка при чтении файла</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Ошибка при сохранении файла</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Keine Elemente markiert</source>
        <translation>Элементы не выбраны</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Import_ZTA</name>
    <message>
        <source>Adressen importieren</source>
        <translation>Импорт адресов</translation>
    </message>
    <message>
        <source>Offset Hauptgruppe</source>
        <translation>Смещение главной группы</translation>
    </message>
    <message>
        <source>Offset Mittelgruppe</source>
        <translation>Смещение средней группы</translation>
    </message>
    <message>
        <source>Offset Untergruppe</source>
        <translation>Смещение подгруппы</translation>
    </message>
    <message>
        <source>Auswahl importieren</source>
        <translation>Импорт выбранного</translation>
    </message>
    <message>
        <source>Alle importieren</source>
        <translation>Импорт всех</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Главная группа</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Средняя группа</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Zeilen ohne lesbare Adresse übersprungen: %1</source>
        <translation>Пропущены строки без читаемого адреса: %1</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Import_ESF</name>
    <message>
        <source>ESF Import</source>
        <translation>Импорт ESF</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Sortierung ein- ausschalten</source>
        <translation>Сортировка вкл./выкл.</translation>
    </message>
    <message>
        <source>Neue Adressen</source>
        <translation>Новые адреса</translation>
    </message>
    <message>
        <source>1 Byte importieren als:</source>
        <translation>Импортировать 1 байт как:</translation>
    </message>
    <message>
        <source>2 Byte importieren als:</source>
        <translation>Импортировать 2 байта как:</translation>
    </message>
    <message>
        <source>4 Byte importieren als:</source>
        <translation>Импортировать 4 байта как:</translation>
    </message>
    <message>
        <source>EIS 6 (0-100%)</source>
        <translation>EIS 6 (0-100%)</translation>
    </message>
    <message>
        <source>EIS 14 (Zählwert)</source>
        <translation>EIS 14 (счётчик)</translation>
    </message>
    <message>
        <source>EIS 5 (Float)</source>
        <translation>EIS 5 (с плавающей точкой)</translation>
    </message>
    <message>
        <source>EIS 10 (Zählwert)</source>
        <translation>EIS 10 (счётчик)</translation>
    </message>
    <message>
        <source>EIS 9 (Float)</source>
        <translation>EIS 9 (с плавающей точкой)</translation>
    </message>
    <message>
        <source>EIS 11 (Zählwert)</source>
        <translation>EIS 11 (счётчик)</translation>
    </message>
    <message>
        <source>Bestehende Adressen</source>
        <translation>Существующие адреса</translation>
    </message>
    <message>
        <source>Datentyp beibehalten</source>
        <translation>Сохранить тип данных</translation>
    </message>
    <message>
        <source>Bezeichnung beibehalten</source>
        <translation>Сохранить название</translation>
    </message>
    <message>
        <source>Mithöradressen nicht importieren</source>
        <translation>Не импортировать адреса прослушивания</translation>
    </message>
    <message>
        <source>Mithöradressen zusammenführen</source>
        <translation>Объединить адреса прослушивания</translation>
    </message>
    <message>
        <source>Mithöradressen ersetzen</source>
        <translation>Заменить адреса прослушивания</translation>
    </message>
    <message>
        <source>Auswahl importieren</source>
        <translation>Импорт выбранного</translation>
    </message>
    <message>
        <source>Alle importieren</source>
        <translation>Импорт всех</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hauptgruppe</source>
        <translation>Главная группа</translation>
    </message>
    <message>
        <source>Mittelgruppe</source>
        <translation>Средняя группа</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>EIS Typ</source>
        <translation>Тип EIS</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Mith.</source>
        <translation>Просл.</translation>
    </message>
    <message>
        <source>Höchstens 16 Mithöradressen je Adresse; nicht alle übernommen bei: %1</source>
        <translation>Не более 16 адресов прослушивания на адрес; приняты не все для: %1</translation>
    </message>
</context>
</TS>
