<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag</name>
    <message>
        <source>Telegramme</source>
        <translation>Телеграммы</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>CAN Protokoll</source>
        <translation>Протокол CAN</translation>
    </message>
    <message>
        <source>KNX Protokoll</source>
        <translation>Протокол KNX</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-Bus</translation>
    </message>
    <message>
        <source>DCON</source>
        <translation>DCON</translation>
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
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Raw</name>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Выровнять столбцы</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Автоматическая прокрутка</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_CAN_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_KNX_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Länge Tgm</source>
        <translation>Длина телеграммы</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Länge Daten</source>
        <translation>Длина данных</translation>
    </message>
    <message>
        <source>Daten Hex</source>
        <translation>Данные hex</translation>
    </message>
    <message>
        <source>Telegramm Hex</source>
        <translation>Телеграмма hex</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Adam</name>
    <message>
        <source>Richtung</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw</name>
    <message>
        <source>Richtung</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Dock_Bottom_Diag_Tgm</name>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Выровнять столбцы</translation>
    </message>
    <message>
        <source>Automatisch scrollen</source>
        <translation>Автоматическая прокрутка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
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
        <source>Ziel</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Quelladresse</source>
        <translation>Адрес источника</translation>
    </message>
    <message>
        <source>Zieladresse</source>
        <translation>Адрес получателя</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Daten Hex</source>
        <translation>Данные hex</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Lesen Init</source>
        <translation>Чтение при запуске</translation>
    </message>
    <message>
        <source>Lesen zyklisch</source>
        <translation>Циклическое чтение</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Адреса прослушивания</translation>
    </message>
    <message>
        <source>Filter: Variablen aus dem Variablenfenster in dieses Fenster ziehen</source>
        <translation>Фильтр: перетащите переменные из окна переменных в это окно</translation>
    </message>
    <message>
        <source>Alle Ein</source>
        <translation>Все вкл.</translation>
    </message>
    <message>
        <source>Alle Aus</source>
        <translation>Все выкл.</translation>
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
        <source>Auswahl löschen</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Удалить все</translation>
    </message>
</context>
</TS>
