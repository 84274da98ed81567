<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_IXB</name>
    <message>
        <source>IO Bus tarnovalis</source>
        <translation>Шина ввода-вывода tarnovalis</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>CPU/Busankoppler hinzufügen</source>
        <translation>Добавить ЦП/шинный соединитель</translation>
    </message>
    <message>
        <source>IO Modul hinzufügen</source>
        <translation>Добавить модуль ввода-вывода</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>Buskonfiguration auslesen</source>
        <translation>Считать конфигурацию шины</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Заново создать все переменные</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis ЦП, встроенный</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 1</source>
        <translation>tarnovalis ЦП, USB-адаптер 1</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 2</source>
        <translation>tarnovalis ЦП, USB-адаптер 2</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 3</source>
        <translation>tarnovalis ЦП, USB-адаптер 3</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 4</source>
        <translation>tarnovalis ЦП, USB-адаптер 4</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Имя интерфейса</translation>
    </message>
    <message>
        <source>Baudrate (Standard: 19200)</source>
        <translation>Скорость (по умолчанию: 19200)</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>19.200</source>
        <translation>19 200</translation>
    </message>
    <message>
        <source>38.400</source>
        <translation>38 400</translation>
    </message>
    <message>
        <source>57.600</source>
        <translation>57 600</translation>
    </message>
    <message>
        <source>115.200</source>
        <translation>115 200</translation>
    </message>
    <message>
        <source>230.400</source>
        <translation>230 400</translation>
    </message>
    <message>
        <source>Timeout (Standard: 250)</source>
        <translation>Тайм-аут (по умолчанию: 250)</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Поз.</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 CPU bereits vorhanden.</source>
        <translation>ЦП %1 уже есть.</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Переменные имеющихся модулей будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Wählen Sie zuerst eine CPU oder klicken Sie mit der rechten Maustaste auf die CPU und wählen dann auslesen auf dem Menü.</source>
        <translation>Сначала выберите ЦП или щёлкните ЦП правой кнопкой мыши и выберите в меню считывание.</translation>
    </message>
    <message>
        <source>Keine IO Erweiterungen gefunden</source>
        <translation>Модули расширения не найдены</translation>
    </message>
    <message>
        <source>Vorhandene IO Module vorher löschen</source>
        <translation>Сначала удалить имеющиеся модули ввода-вывода</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der IO Konfiguration</source>
        <translation>Ошибка чтения конфигурации ввода-вывода</translation>
    </message>
    <message>
        <source>Busankoppler</source>
        <translation>Шинный соединитель</translation>
    </message>
    <message>
        <source>tarnovalis CPU</source>
        <translation>tarnovalis ЦП</translation>
    </message>
    <message>
        <source>16xIn digital 24V</source>
        <translation>16 цифр. входов 24 В</translation>
    </message>
    <message>
        <source>16xIn analog universal</source>
        <translation>16 аналог. универс. входов</translation>
    </message>
    <message>
        <source>8xIn analog universal, 4xOut analog  0-10V</source>
        <translation>8 аналог. универс. входов, 4 аналог. выхода 0-10 В</translation>
    </message>
    <message>
        <source>8xIn analog universal, 4xOut analog  0-10V (Handb.)</source>
        <translation>8 аналог. универс. входов, 4 аналог. выхода 0-10 В (ручн.)</translation>
    </message>
    <message>
        <source>8xIn digital 24V, 4xOut digital Relais</source>
        <translation>8 цифр. входов 24 В, 4 релейных выхода</translation>
    </message>
    <message>
        <source>8xIn digital 24V, 4xOut digital Relais (Handb.)</source>
        <translation>8 цифр. входов 24 В, 4 релейных выхода (ручн.)</translation>
    </message>
    <message>
        <source>16xIn analog PTC</source>
        <translation>16 аналог. входов PTC</translation>
    </message>
    <message>
        <source>8xOut digital Relais</source>
        <translation>8 релейных выходов</translation>
    </message>
    <message>
        <source>8xOut digital Relais Schließer (Handb.)</source>
        <translation>8 релейных выходов, замыкающие (ручн.)</translation>
    </message>
    <message>
        <source>6xOut digital Relais Wechsler</source>
        <translation>6 релейных выходов, переключающие</translation>
    </message>
    <message>
        <source>6xOut digital Relais Wechsler (Handb.)</source>
        <translation>6 релейных выходов, переключающие (ручн.)</translation>
    </message>
    <message>
        <source>8xOut digital NPN</source>
        <translation>8 цифр. выходов NPN</translation>
    </message>
    <message>
        <source>8xOut digital NPN (Handb.)</source>
        <translation>8 цифр. выходов NPN (ручн.)</translation>
    </message>
    <message>
        <source>8xOut digital PNP</source>
        <translation>8 цифр. выходов PNP</translation>
    </message>
    <message>
        <source>8xOut digital PNP (Handb.)</source>
        <translation>8 цифр. выходов PNP (ручн.)</translation>
    </message>
    <message>
        <source>16xOut digital NPN</source>
        <translation>16 цифр. выходов NPN</translation>
    </message>
    <message>
        <source>8xOut TRIAC</source>
        <translation>8 симисторных выходов</translation>
    </message>
    <message>
        <source>8xOut TRIAC (Handb.)</source>
        <translation>8 симисторных выходов (ручн.)</translation>
    </message>
    <message>
        <source>4xIn analog 4-20mA, 4xOut analog 4-20mA</source>
        <translation>4 аналог. входа 4-20 мА, 4 аналог. выхода 4-20 мА</translation>
    </message>
    <message>
        <source>4xIn analog 4-20mA, 4xOut analog 4-20mA (Handb.)</source>
        <translation>4 аналог. входа 4-20 мА, 4 аналог. выхода 4-20 мА (ручн.)</translation>
    </message>
    <message>
        <source>8xOut analog 0-10V</source>
        <translation>8 аналог. выходов 0-10 В</translation>
    </message>
    <message>
        <source>8xOut analog 0-10V (Handb.)</source>
        <translation>8 аналог. выходов 0-10 В (ручн.)</translation>
    </message>
    <message>
        <source>4xIn dig., 4xIn analog univ., 2xOut Relais</source>
        <translation>4 цифр. входа, 4 аналог. универс. входа, 2 релейных выхода</translation>
    </message>
    <message>
        <source>4xIn dig, 4xIn analog univ., 2xOut Relais (Handb.)</source>
        <translation>4 цифр. входа, 4 аналог. универс. входа, 2 релейных выхода (ручн.)</translation>
    </message>
    <message>
        <source>4xOut digital Relais</source>
        <translation>4 релейных выхода</translation>
    </message>
    <message>
        <source>4xOut digital Relais Schließer (Handb.)</source>
        <translation>4 релейных выхода, замыкающие (ручн.)</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Аналоговые</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровые</translation>
    </message>
    <message>
        <source>Analog/Digital</source>
        <translation>Аналоговые/цифровые</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_IXB_Dlg_IO_List</name>
    <message>
        <source>Auswahl IO Module</source>
        <translation>Выбор модулей ввода-вывода</translation>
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
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_IXB_Dlg_Opt</name>
    <message>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <source>Für dieses IO Modul sind keine Parameter vorhanden</source>
        <translation>У этого модуля ввода-вывода нет параметров</translation>
    </message>
    <message>
        <source>Universaleingang %1</source>
        <translation>Универсальный вход %1</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Выход %1</translation>
    </message>
    <message>
        <source>PWM Modus</source>
        <translation>Режим ШИМ</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>0-10V [1mV]</source>
        <translation>0-10V [1mV]</translation>
    </message>
    <message>
        <source>Widerstand 0…6.553,5</source>
        <translation>Сопротивление 0…6553,5</translation>
    </message>
    <message>
        <source>PT1000 [0,1°C]</source>
        <translation>PT1000 [0,1°C]</translation>
    </message>
    <message>
        <source>NI1000 [0,1°C]</source>
        <translation>NI1000 [0,1°C]</translation>
    </message>
    <message>
        <source>NI1000TK5000 [0,1°C]</source>
        <translation>NI1000TK5000 [0,1°C]</translation>
    </message>
    <message>
        <source>Siemens TS1 [0,1°C]</source>
        <translation>Siemens TS1 [0,1°C]</translation>
    </message>
    <message>
        <source>PT100 [0,1°C]</source>
        <translation>PT100 [0,1°C]</translation>
    </message>
    <message>
        <source>KTY81-110 [0,1°C]</source>
        <translation>KTY81-110 [0,1°C]</translation>
    </message>
    <message>
        <source>KTY81-210 [0,1°C]</source>
        <translation>KTY81-210 [0,1°C]</translation>
    </message>
    <message>
        <source>NTC5k [0,1°C]</source>
        <translation>NTC5k [0,1°C]</translation>
    </message>
    <message>
        <source>NTC10k [0,1°C]</source>
        <translation>NTC10k [0,1°C]</translation>
    </message>
    <message>
        <source>NTC20k [0,1°C]</source>
        <translation>NTC20k [0,1°C]</translation>
    </message>
    <message>
        <source>DIGITAL</source>
        <translation>ЦИФРОВОЙ</translation>
    </message>
    <message>
        <source>0-10000mV</source>
        <translation>0-10000mV</translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation>0-10V</translation>
    </message>
    <message>
        <source>0-100%</source>
        <translation>0-100%</translation>
    </message>
    <message>
        <source>0-20000uA</source>
        <translation>0-20000uA</translation>
    </message>
    <message>
        <source>0-20mA</source>
        <translation>0-20mA</translation>
    </message>
    <message>
        <source>Ein/Aus/Schalten</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>PWM Dimmen</source>
        <translation>Диммирование ШИМ</translation>
    </message>
</context>
</TS>
