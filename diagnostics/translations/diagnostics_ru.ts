<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag</name>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Сообщения</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Trace</name>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Zeile kopieren</source>
        <translation>Копировать строку</translation>
    </message>
    <message>
        <source>Alles kopieren</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Выровнять столбцы</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Автоматическая прокрутка</translation>
    </message>
</context>
</TS>
