<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logger_Addr</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Aufzeichnung</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Aufzeichnungsdauer Tage (0=unbegrenzt)</source>
        <translation>Срок хранения, дней (0=без ограничения)</translation>
    </message>
    <message>
        <source>Aussehen</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Datenpunkte</source>
        <translation>Точки данных</translation>
    </message>
    <message>
        <source>Diamant</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Dreieck invertiert</source>
        <translation>Перевёрнутый треугольник</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Farbe Füllung</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Farbe Füllung Deckung</source>
        <translation>Непрозрачность заливки</translation>
    </message>
    <message>
        <source>Farbe Linie</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Filter Abweichung</source>
        <translation>Фильтр отклонения</translation>
    </message>
    <message>
        <source>Filter Zeit in Sekunden</source>
        <translation>Фильтр времени, секунд</translation>
    </message>
    <message>
        <source>Filter Zeitpunkt</source>
        <translation>Фильтр момента времени</translation>
    </message>
    <message>
        <source>Impuls</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Kanal aktiv</source>
        <translation>Канал активен</translation>
    </message>
    <message>
        <source>Kein Zeitpunkt</source>
        <translation>Без момента времени</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Keine anzeigen</source>
        <translation>Не показывать</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Kreis + Plus</source>
        <translation>Круг + плюс</translation>
    </message>
    <message>
        <source>Kreuz</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Kreuz + Kreis</source>
        <translation>Крест + круг</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Max. Anzahl Datensätze</source>
        <translation>Макс. число записей</translation>
    </message>
    <message>
        <source>Max. Anzahl Datensätze (~%1MB)</source>
        <translation>Макс. число записей (~%1 МБ)</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Name für Anzeige</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Nur Änderungen aufzeichnen</source>
        <translation>Записывать только изменения</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Parameter Aufzeichnung</source>
        <translation>Параметры записи</translation>
    </message>
    <message>
        <source>Peace</source>
        <translation>Пацифик</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Rechteck + Kreuz</source>
        <translation>Квадрат + крест</translation>
    </message>
    <message>
        <source>Rechteck + Plus</source>
        <translation>Квадрат + плюс</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt links</source>
        <translation>Ступенька, точка слева</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt mitte</source>
        <translation>Ступенька, точка посередине</translation>
    </message>
    <message>
        <source>Rechteck Datenpunkt rechts</source>
        <translation>Ступенька, точка справа</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Woche</source>
        <translation>Неделя</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_Export</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Daten Export</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei!</source>
        <translation>Ошибка записи файла!</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation>Ошибка открытия файла!</translation>
    </message>
    <message>
        <source>Format Datum</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Format Zahl</source>
        <translation>Формат числа</translation>
    </message>
    <message>
        <source>Format Zeit</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Keine Daten zur Anzeige vorhanden!
Bitte laden Sie erst die Daten vom Server.</source>
        <translation>Нет данных для отображения!
Сначала загрузите данные с сервера.</translation>
    </message>
    <message>
        <source>Quelladresse</source>
        <translation>Адрес источника</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Zieladresse</source>
        <translation>Адрес назначения</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_Main_Form</name>
    <message>
        <source>Eine Ansicht nimmt höchstens %1 Adressen auf. %2 Adressen wurden nicht hinzugefügt.</source>
        <translation>Представление содержит не более %1 адресов. %2 адресов не добавлено.</translation>
    </message>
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
        <source>Adresse</source>
        <translation>Адрес</translation>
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
        <source>Ansicht Name ändern</source>
        <translation>Переименовать вид</translation>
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
        <source>Automatische Farben</source>
        <translation>Автоматические цвета</translation>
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
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Daten Export</source>
        <translation>Экспорт данных</translation>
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
        <source>Datentyp</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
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
        <source>Gruppe</source>
        <translation>Группа</translation>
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
        <source>Legende</source>
        <translation>Легенда</translation>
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
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Mithöradressen</source>
        <translation>Адреса прослушивания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
<context>
    <name>CZT_Logger_SQL</name>
    <message>
        <source>Ausführen</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>DELETE (Adresse)</source>
        <translation>DELETE (адрес)</translation>
    </message>
    <message>
        <source>DELETE (Adresse+Datum)</source>
        <translation>DELETE (адрес+дата)</translation>
    </message>
    <message>
        <source>DELETE (Adresse+Wert)</source>
        <translation>DELETE (адрес+значение)</translation>
    </message>
    <message>
        <source>Das Zeichen &quot;%1&quot; (U+%2) kann nicht gesendet werden. Der Befehl wurde nicht gesendet.</source>
        <translation>Символ «%1» (U+%2) не может быть отправлен. Команда не отправлена.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Eine Ergebniszeile hat %1 Spalten; die Tabelle zeigt die ersten %2.</source>
        <translation>Строка результата: столбцов — %1; в таблице показаны первые %2.</translation>
    </message>
    <message>
        <source>SELECT *</source>
        <translation>SELECT *</translation>
    </message>
    <message>
        <source>SELECT Adresse</source>
        <translation>SELECT адрес</translation>
    </message>
    <message>
        <source>SELECT Datum</source>
        <translation>SELECT дата</translation>
    </message>
    <message>
        <source>SELECT Datum Bereich</source>
        <translation>SELECT диапазон дат</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL-команда</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>DATE_UNIX</source>
        <translation>DATE_UNIX</translation>
    </message>
    <message>
        <source>DATE_STR</source>
        <translation>DATE_STR</translation>
    </message>
    <message>
        <source>SRC_ADDR_STR</source>
        <translation>SRC_ADDR_STR</translation>
    </message>
    <message>
        <source>DST_ADDR_STR</source>
        <translation>DST_ADDR_STR</translation>
    </message>
    <message>
        <source>DATA_TYP</source>
        <translation>DATA_TYP</translation>
    </message>
    <message>
        <source>CMD</source>
        <translation>CMD</translation>
    </message>
    <message>
        <source>DATA_VALUE</source>
        <translation>DATA_VALUE</translation>
    </message>
</context>
<context>
    <name>CZT_Logger_View_Global</name>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Dezimalstellen Y</source>
        <translation>Знаков после запятой Y</translation>
    </message>
    <message>
        <source>Dicke Linie</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Einstellungen Ansicht</source>
        <translation>Настройки вида</translation>
    </message>
    <message>
        <source>Farbe Hintergrund</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Farbe Raster</source>
        <translation>Цвет сетки</translation>
    </message>
    <message>
        <source>Legende anzeigen</source>
        <translation>Показывать легенду</translation>
    </message>
    <message>
        <source>Live View Zeitachse</source>
        <translation>Ось времени Live View</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
</context>
</TS>
