<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Dock_Bottom_Search</name>
    <message>
        <source>Seite Name</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Adr.</source>
        <translation>Адр.</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Spalten ausrichten</source>
        <translation>Выровнять столбцы</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Adresse vom Variablenfenster in dieses Fenster um nach Adressen zu suchen</source>
        <translation>Перетащите адрес из окна переменных в это окно, чтобы найти адреса</translation>
    </message>
    <message>
        <source>Ziehen Sie eine Adresse aus dem Adressfenster in die Tabelle um nach einer Adresse zu suchen.</source>
        <translation>Перетащите адрес из окна адресов в таблицу, чтобы найти адрес.</translation>
    </message>
    <message>
        <source>Keine Logiken mit ungültigen Adressen gefunden!</source>
        <translation>Логические блоки с недопустимыми адресами не найдены!</translation>
    </message>
    <message>
        <source>Keine Bedienelemente ungültigen Adressen gefunden!</source>
        <translation>Элементы управления с недопустимыми адресами не найдены!</translation>
    </message>
    <message>
        <source>Keine Ausgänge mit doppelter Verwendung gefunden!</source>
        <translation>Выходы с повторным использованием не найдены!</translation>
    </message>
</context>
</TS>
